// The toilets' and the food court's staff as their rooms know them: the rooms hire through here
// (the shell and figure from the resources, set up at the post) and then speak to each staff
// member by the number it was given. Numbers are never reused; a staff member whose scene has
// ended reads as gone (not idle, refusing every job).
#include <map>

#include "agents/staff/AiCashier_Canteen.h"
#include "agents/staff/AiCashier_Toilets.h"
#include "engine/Log.h"
#include "framework/globalmethod/PlayerSettingsSource.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/toilets/Toilets.h"

namespace {

// Lookups go through At, which gives null both for an unknown number and for an agent that is
// gone. The methods turn that into false, a zero position, an empty list or no action, so callers
// need no check of their own.
class FacilityStaffAgents : public IFacilityStaff {
public:
    // Returns -1 when the shell or its component is missing. A missing figure is not a failure:
    // the cleaner is set up without one and still gets a number. The two Init calls are different
    // overloads, the first for kind and figure, the second for slot and room.
    int AddToiletsCleaner(Toilets* room, int u, engine::Transform* anchor) override {
        engine::Transform* t = Place(StringNameMgr::AiCashier_Wc, anchor);
        auto* c = t ? t->gameObject()->GetComponent<AiCashier_Toilets>() : nullptr;
        if (!c) {
            engine::Log::Error(std::string("找不到保洁员：") + StringNameMgr::AiCashier_Wc);
            return -1;
        }
        t->setLocalRotation(engine::Quaternion::Identity());
        engine::Transform* model = Figure("ShopWaiter3", t);
        c->Init(WorkerType::sales, model, nullptr);
        c->Init(u, room);
        if (model) {
            const bool first = PlayerSettingsSource::CurChapter() == 1;
            model->setLocalRotation(engine::Quaternion::Euler(0, first ? -180.0f : 90.0f, 0));
            model->setLocalScale({1.2f, 1.4f, 1.2f});
        }
        return Add(c);
    }

    int AddCanteenWorker(CanteenRoom* room, WorkerType type, int i, engine::Transform* anchor) override {
        engine::Transform* t = Place(StringNameMgr::AiCashier_canteen, anchor);
        auto* c = t ? t->gameObject()->GetComponent<AiCashier_Canteen>() : nullptr;
        if (!c) {
            engine::Log::Error(std::string("找不到店员：") + StringNameMgr::AiCashier_canteen);
            return -1;
        }
        engine::Transform* model = Figure(type == WorkerType::cashier ? "ShopWaiter1" : "ShopWaiter4", t);
        // This scale holds only during the two Init calls; workerScale replaces it afterwards.
        if (model) model->setLocalScale({1.25f, 1.25f, 1.25f});
        c->Init(type, model, nullptr);
        c->Init(i, room);
        if (model) {
            model->setLocalRotation(engine::Quaternion::Euler(0, -45, 0));
            model->setLocalScale(StringNameMgr::workerScale);
        }
        // A cleaner hired while tables wait is on its way already: it keeps its walk.
        if (c->workerState == WorkerState::Ws_Idle) {
            if (type == WorkerType::sales) c->SetAiDir(AiDir::Down);
            c->SetAiAnimator(AiState::stop);
        }
        return Add(c);
    }

    // Unset carts are left out, so a place in the result does not tell the facing. Any number that
    // is not a toilet cleaner's gives an empty list.
    std::vector<engine::Transform*> SweepCars(int w) override {
        std::vector<engine::Transform*> out;
        if (auto* c = dynamic_cast<AiCashier_Toilets*>(At(w)))
            for (auto& cart : c->sweepCar)
                if (cart) out.push_back(cart.get());
        return out;
    }
    bool IsIdle(int w) override {
        AiCashier* a = At(w);
        return a && a->workerState == WorkerState::Ws_Idle;
    }
    engine::Vector3 Position(int w) override {
        AiCashier* a = At(w);
        return a ? a->transform()->position() : engine::Vector3{};
    }
    // Toilet and canteen staff share one numbering, so the cast matters: a canteen worker's number
    // is refused here, and a toilet cleaner's in the overload below.
    bool CleanUp(int w, bool isMan, int sitIndex) override {
        auto* c = dynamic_cast<AiCashier_Toilets*>(At(w));
        return c && c->CleanUp(isMan, sitIndex);
    }
    bool CleanUp(int w, int seat) override {
        auto* c = dynamic_cast<AiCashier_Canteen*>(At(w));
        return c && c->CleanUp(seat);
    }
    bool BeginCd_CheckCash(int w, Ai_Move*) override {
        AiCashier* a = At(w);
        return a && a->BeginCd_CheckCash(nullptr);
    }
    void UpAiLv2(int w) override {
        if (AiCashier* a = At(w)) a->UpAiLv2();
    }
    // Numbering starts again at 0, so numbers given out before this call must be forgotten by
    // their holders; an old 0 would name the next hire.
    void Clear() override {
        staff_.clear();
        next_ = 0;
    }

private:
    static engine::Transform* Place(const std::string& shell, engine::Transform* anchor) {
        engine::Transform* t = ResMgr::Inst()->LoadGameobj(shell);
        if (!t) return nullptr;
        // The parent comes first because the local position set next is relative to it: zero then
        // means exactly at the anchor.
        t->SetParent(anchor, false);
        t->setLocalPosition({});
        return t;
    }
    static engine::Transform* Figure(const std::string& name, engine::Transform* parent) {
        engine::Transform* model = ResMgr::Inst()->LoadGameobj(name);
        if (!model) {
            engine::Log::Error("找不到店员模型：" + name);
            return nullptr;
        }
        model->SetParent(parent, false);
        model->setLocalPosition({});
        return model;
    }
    int Add(AiCashier* a) {
        // Staff of ended scenes are dropped as new ones come.
        for (auto it = staff_.begin(); it != staff_.end();) it = it->second ? std::next(it) : staff_.erase(it);
        staff_[next_] = engine::Handle<AiCashier>(a);
        return next_++;
    }
    AiCashier* At(int w) {
        auto it = staff_.find(w);
        return it == staff_.end() ? nullptr : it->second.get();
    }
    std::map<int, engine::Handle<AiCashier>> staff_;
    int next_ = 0;
};

}  // namespace

IFacilityStaff& FacilityStaff() {
    // Built on the first call and shared by all rooms from then on.
    static FacilityStaffAgents s;
    return s;
}
