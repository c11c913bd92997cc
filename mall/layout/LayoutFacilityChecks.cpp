/*
 * Checks that the toilets, food court and vending corner of a loaded layout hold the components,
 * child positions and references listed here. CheckFacilities starts at the rooms root and works
 * down, mixing lookups by name with lookups by child index, and reports gaps through ctx. Ref
 * follows references stored in a component on the root to the models they point at. CheckRooms
 * calls CheckFacilities as its last step, after its own pass over the same managers.
 */
#include "mall/layout/LayoutTree.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenQueues.h"

namespace layout_check {

namespace {

// The node a component field refers to ({"ref": "RoomModel_1/a/b"}), resolved in `root`.
const JNode* Ref(const JNode& root, const JNode* holder, const std::string& comp, const std::string& field) {
    // Null stands for several cases at once: no such component, a field that is no reference, a
    // path outside root, or a step without a matching child. The caller words the message.
    if (!holder || !holder->desc || !holder->desc->contains("components")) return nullptr;
    for (auto& c : (*holder->desc)["components"]) {
        // The first component with both the type and the field decides the result, even if its
        // reference leads nowhere.
        if (c.value("type", std::string()) != comp || !c.contains("fields") || !c["fields"].contains(field)) continue;
        const json& r = c["fields"][field];
        if (!r.is_object() || !r.contains("ref")) return nullptr;
        std::string path = r["ref"].get<std::string>();
        const JNode* n = &root;
        // The stored path begins with the root's own name, which must come off because the walk
        // starts at the root. With a root named RoomModel_1, "RoomModel_1/a/b" becomes "a/b".
        if (path.rfind(root.name + "/", 0) != 0) return nullptr;
        path = path.substr(root.name.size() + 1);
        size_t at = 0;
        // One segment per pass: in "a/b" the slash at 1 gives a, at moves to 2, and b is the last.
        // A failed step leaves n null and ends the walk.
        while (n && at <= path.size()) {
            const size_t slash = path.find('/', at);
            n = Child(n, path.substr(at, slash == std::string::npos ? std::string::npos : slash - at));
            if (slash == std::string::npos) break;
            at = slash + 1;
        }
        return n;
    }
    return nullptr;
}

}  // namespace

// m.rooms must be filled before the call. The managers are looked up with Child because CheckRooms
// has already asked for them through Need.
void CheckFacilities(const Ctx& ctx, Mall& m, const LayoutValidator::Sources& src) {
    const JNode* root = &*m.rooms;
    const int ch = m.chapter;
    // Toilets: the manager, both sides and their parts; the level display.
    if (const JNode* wc = Child(root, "ToiletsMgr")) {
        NeedComponent(ctx, wc, "ToiletsMgr");
        // The size test keeps the index in range when a side is missing; CheckRooms asks for the
        // two sides itself.
        for (size_t side = 0; side < 2 && side < wc->children.size(); ++side) {
            const JNode* t = &wc->children[side];
            NeedComponent(ctx, t, "Toilets");
            NeedComponent(ctx, Child(t, "queueLine"), "ToiletsQueue");
            NeedComponent(ctx, At(t, 2), "ToiletsPath");
        }
    }
    if (const JNode* lv = Need(ctx, root, "ToiletsLevelMgr")) {
        NeedComponent(ctx, lv, "ToiletsLevelMgr");
        NeedComponent(ctx, NeedAt(ctx, lv, 0, "ToiletsLevelCol"), "ToiletsLevelCol");
    }
    for (const char* eff : {"cesuoEff1", "cesuoEff2", "cesuoEff3"}) {
        if (std::string(eff) == "cesuoEff3" && ch != 2) continue;
        NeedCount(ctx, Need(ctx, root, eff), 4);
    }
    if (const JNode* carts = Need(ctx, root, "sweepCar"))
        for (int u = 1; u <= 2; ++u)
            for (int i = 1; i <= 4; ++i) Need(ctx, carts, "sweepCar" + std::to_string(u) + "_" + std::to_string(i));
    // UnlockRoomWallMgr sits on the root itself, so the root is also the holder of the references.
    const JNode* walls = root;
    if (const JNode* toilet = Ref(*root, walls, "UnlockRoomWallMgr", "toilet"); !toilet)
        ctx.Fail(root->path, "UnlockRoomWallMgr.toilet refers to no node (the toilets model)");
    else if (const JNode* stalls = NeedAt(ctx, toilet, 1, "stalls"); stalls && NeedCount(ctx, stalls, 8))
        for (size_t i = 0; i < 8; ++i)
            if (!Has(stalls->children[i], "Animator")) ctx.Fail(stalls->children[i].path, "has no Animator component (the stall door)");

    // Food court: its components, its cashier queues (a join point and at most 10 slots), the
    // level display and the seat and litter tables.
    if (const JNode* cm = Child(root, "CanteenMgr")) {
        NeedComponent(ctx, cm, "CanteenMgr");
        if (const JNode* c = At(cm, 0)) {
            NeedComponent(ctx, c, "CanteenRoom");
            NeedComponent(ctx, Child(c, "queueLine"), "CanteenQueue");
            NeedComponent(ctx, At(c, 2), "CanteenPath");
            if (const JNode* box = At(c, 1))
                for (auto& q : box->children) {
                    NeedComponent(ctx, &q, "CanteenCheckQueue");
                    Need(ctx, &q, "LineCheck");
                    // Slots are counted by exclusion: a queue with LineCheck, LineCheck2 and three
                    // other children has 3. A new helper child under the queue would count as a
                    // slot unless it is excluded here too.
                    size_t slots = 0;
                    for (auto& k : q.children) slots += k.name != "LineCheck" && k.name != "LineCheck2";
                    if (slots < 1 || slots > static_cast<size_t>(CanteenCheckQueue::kMaxQueue))
                        ctx.Fail(q.path, "has " + std::to_string(slots) + " queue slots, needs 1 to " +
                                             std::to_string(CanteenCheckQueue::kMaxQueue));
                }
        }
    }
    if (const JNode* lv = Need(ctx, root, "CanteenLvMgr")) {
        NeedComponent(ctx, lv, "CanteenLvMgr");
        NeedComponent(ctx, NeedAt(ctx, lv, 0, "CanteenLvCol"), "CanteenLvCol");
    }
    if (const JNode* model = Ref(*root, walls, "UnlockRoomWallMgr", "canteenRoom"); !model) {
        ctx.Fail(root->path, "UnlockRoomWallMgr.canteenRoom refers to no node (the food court model)");
    } else if (const JNode* first = NeedAt(ctx, model, 0, "tables")) {
        // Chapter 2 nests the tables one level deeper, under child 0 of this node.
        const JNode* tables = ch == 2 ? NeedAt(ctx, first, 0, "table row") : first;
        const int seats = ch == 1 ? 16 : 18;
        for (int k = 0; tables && k < seats; ++k) {
            // The child indices come from CanteenLvCol's own functions, so this check follows any
            // change in its seat order.
            const JNode* seat = NeedAt(ctx, tables, static_cast<size_t>(CanteenLvCol::SeatChild(ch, k)), "seat " + std::to_string(k));
            NeedAt(ctx, seat, static_cast<size_t>(CanteenLvCol::LitterChild(ch, k)), "litter of seat " + std::to_string(k));
        }
        if (ch == 1) NeedAt(ctx, NeedAt(ctx, first, 0, "food holder"), 2, "food");
        if (const JNode* parent = Child(root, "canteenModel")) NeedComponent(ctx, parent, "RoomModelLvCol");
    }

    // Vending corner.
    if (const JNode* vm = Child(root, "VendingMgr")) {
        NeedComponent(ctx, vm, "VendingMgr");
        if (const JNode* v = At(vm, 0)) {
            NeedComponent(ctx, v, "VendingMachine");
            NeedComponent(ctx, Child(v, "queueLine"), "VendingQueue");
            NeedComponent(ctx, At(v, 2), "VendingPath");
        }
    }
    if (const JNode* lv = Need(ctx, root, "VendingLevelMgr")) {
        NeedComponent(ctx, lv, "VendingLevelMgr");
        NeedComponent(ctx, NeedAt(ctx, lv, 0, "VendingLevelCol"), "VendingLevelCol");
    }

    // The effects and the food the facilities load by name.
    for (const char* name : {"GoldPool_Eff", "Water_ground", "Tap_Water", "upEff", "food"}) {
        // Declared before t, so the json is still held when t is destroyed.
        std::shared_ptr<json> keep;
        auto t = LoadTemplate(ctx, src, name, keep);
        if (t && std::string(name) == "food" && t->children.empty()) ctx.Fail(t->path, "has no looks (children)");
    }
}

}  // namespace layout_check
