// The car park as the parking code reads it: the manager's object with both floors, the spaces
// and the bus bay under child 0, the car queue line's six children, the spawner's references
// (markers, barriers, lifts), the roads of the path model it drives, and the templates of the
// cars, the buses, the bus and investor events, the thief and the car bubble.
#include <string>

#include "agents/AIGenerator.h"
#include "mall/layout/LayoutTree.h"

using namespace layout_check;

namespace {

constexpr size_t kSpaces = 20;

// A drive path: its points, at least `min` of them (ramps change floor, so no walk test).
void Drive(const Ctx& ctx, const JNode* path, size_t min) {
    if (!NeedCount(ctx, path, min)) return;
    for (auto& p : path->children)
        if (!Finite(p.world)) ctx.Fail(p.path, "position is not a number");
}

void NeedGate(const Ctx& ctx, const JNode* gate) {
    if (!gate) return;
    NeedComponent(ctx, gate, "Animator");
}

void CheckLot(const Ctx& ctx, const Mall& m, const JNode* lot) {
    NeedComponent(ctx, lot, "ParkingLotMgr");
    if (!Has(*lot, "ParkingLot_up") && !Has(*lot, "ParkingLot_up_lift") && !Has(*lot, "ParkingLot_up_right"))
        ctx.Fail(lot->path, "has no ParkingLot_up component (or ParkingLot_up_lift, ParkingLot_up_right)");
    NeedComponent(ctx, lot, "ParkingLot_down");
    // Child 0: one child per space (a parking path of at least 4 points), the bus bay last.
    if (const JNode* spaces = NeedAt(ctx, lot, 0, "the spaces and the bus bay"); spaces && NeedCount(ctx, spaces, kSpaces + 1, kSpaces + 1))
        for (auto& sp : spaces->children) Drive(ctx, &sp, 4);
    const JNode* q = nullptr;
    for (auto& c : lot->children)
        if (Has(c, "ParkingLotQueueLine")) q = &c;
    if (!q) {
        ctx.Fail(lot->path, "has no child with a ParkingLotQueueLine");
    } else if (NeedCount(ctx, q, 6)) {
        for (size_t k : {0u, 1u})
            if (NeedCount(ctx, &q->children[k], 2))
                for (size_t j : {0u, 1u}) Drive(ctx, &q->children[k].children[j], 1);
        Drive(ctx, &q->children[2], 1);  // the slots: the line's capacity
        for (size_t k : {3u, 4u, 5u}) Drive(ctx, &q->children[k], 1);
    }
    // The locked-space markers: one per pair of spaces.
    NeedCount(ctx, Need(ctx, lot, "parkingLotLvTab"), kSpaces / 2, kSpaces / 2);
    if (const JNode* gates = Need(ctx, lot, "parkingAnimator"); gates && NeedCount(ctx, gates, 2))
        for (size_t i = 0; i < 2; ++i) NeedGate(ctx, &gates->children[i]);
    if (m.chapter == 2)
        if (const JNode* lifts = Need(ctx, lot, "lowerLifts"); lifts && NeedCount(ctx, lifts, 4))
            for (size_t i = 0; i < 4; ++i) NeedGate(ctx, &lifts->children[i]);
}

}  // namespace

namespace layout_check {

void CheckCarPark(const Ctx& ctx, Mall& m, const LayoutValidator::Sources& src) {
    if (m.scene)
        if (const JNode* lot = Need(ctx, &*m.scene, "ParkingLotMgr")) CheckLot(ctx, m, lot);
    if (m.paths) {
        // The arrival road: placed at point 0, facing point 1 (the chapter-2 bus leaves by 2, 1, 0).
        Drive(ctx, m.Route(24), 3);
        Drive(ctx, m.Route(11), 2);
        if (m.chapter == 2) NeedCount(ctx, m.Route(10), 4, 4);
    }
    std::shared_ptr<json> keep;
    for (size_t i = 0; i < AIGenerator::carID.size(); ++i) {
        const std::string name = "Car_" + std::to_string(AIGenerator::carID[i]);
        if (auto t = LoadTemplate(ctx, src, name, keep)) {
            NeedComponent(ctx, &*t, "CarAi");
            NeedComponent(ctx, &*t, "BoxCollider");
        }
    }
    for (int id = 21; id <= 24; ++id) {
        const std::string name = "Car_" + std::to_string(id);
        if (auto t = LoadTemplate(ctx, src, name, keep)) {
            NeedComponent(ctx, &*t, "CarAi");
            NeedComponent(ctx, &*t, "BoxCollider");
            if (!t->desc || t->desc->value("tag", std::string()) != "bus") ctx.Fail(name, "needs the tag bus (taps reach the bus by it)");
        }
    }
    if (auto t = LoadTemplate(ctx, src, "Event_Bus", keep)) NeedComponent(ctx, &*t, "SceneEvent_Bus");
    if (auto t = LoadTemplate(ctx, src, "Event_Investor", keep)) {
        NeedComponent(ctx, &*t, "SceneEvent_Investor");
        if (const JNode* figure = NeedAt(ctx, &*t, 0, "the investor figure")) {
            NeedComponent(ctx, figure, "AiCustomer_Move");
            NeedComponent(ctx, figure, "BoxCollider");
            if (!figure->desc || figure->desc->value("tag", std::string()) != "InvestorRole")
                ctx.Fail(figure->path, "needs the tag InvestorRole");
        }
        NeedAt(ctx, &*t, 1, "the head marker");
    }
    if (auto t = LoadTemplate(ctx, src, "AI_Thief", keep)) {
        NeedComponent(ctx, &*t, "AiThief");
        NeedComponent(ctx, &*t, "BoxCollider");
        if (!t->desc || t->desc->value("tag", std::string()) != "Thief") ctx.Fail("AI_Thief", "needs the tag Thief");
        if (const JNode* bar = NeedAt(ctx, &*t, 0, "the overhead bar"); bar && !Has(*bar, "Image") && !(At(bar, 0) && Has(*At(bar, 0), "Image")))
            ctx.Fail(bar->path, "needs an Image (the bar's fill) on itself or its first child");
        NeedAt(ctx, &*t, 1, "the model");
    }
    if (auto t = LoadTemplate(ctx, src, "Bubble_car", keep)) NeedComponent(ctx, &*t, "AiBubble");
}

}  // namespace layout_check
