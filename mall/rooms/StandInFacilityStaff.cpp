// STAND-IN, to be replaced by the staff agents (AiCashier_Toilets, AiCashier_Canteen): records
// each call; its staff stand at their anchors, serve without turning lazy, accept a clean-up
// while they have none, finish it kCleanSeconds later and then take their room's oldest waiting
// one, so that the rooms keep their places until the real agents come.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "mall/events/StandInCalls.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"

namespace {

constexpr float kCleanSeconds = 4.0f;

// Callers refer to a worker by the index that Add returns, so entries are only appended and an
// index holds until Clear empties the list.
class StandInFacilityStaff : public IFacilityStaff {
public:
    int AddToiletsCleaner(Toilets* room, int u, engine::Transform* anchor) override {
        StandInCalls::Record("AiCashier_Toilets.Init " + std::to_string(u));
        return Add(Worker{anchor ? anchor->position() : engine::Vector3{}, room, nullptr});
    }
    int AddCanteenWorker(CanteenRoom* room, WorkerType type, int i, engine::Transform* anchor) override {
        StandInCalls::Record(std::string("AiCashier_Canteen.Init ") + (type == WorkerType::cashier ? "cashier " : "sales ") +
                             std::to_string(i));
        return Add(Worker{anchor ? anchor->position() : engine::Vector3{}, nullptr, room});
    }
    int SweepCarCount(int) override { return 4; }
    bool IsIdle(int w) override { return Valid(w) && !workers_[static_cast<size_t>(w)].busy; }
    engine::Vector3 Position(int w) override { return Valid(w) ? workers_[static_cast<size_t>(w)].at : engine::Vector3{}; }
    // The call is recorded before the idle test, so refused requests show up in the record too. An
    // invalid index counts as not idle and is refused the same way.
    bool CleanUp(int w, bool isMan, int sitIndex) override {
        StandInCalls::Record("AiCashier_Toilets.CleanUp " + std::string(isMan ? "men " : "women ") + std::to_string(sitIndex));
        if (!IsIdle(w)) return false;
        // Both sides share one number range: men's stall 2 stays 2, women's stall 2 becomes 6.
        // Finish splits them again at 4, so men's stall numbers have to stay below 4.
        Start(w, isMan ? sitIndex : sitIndex + 4);
        return true;
    }
    bool CleanUp(int w, int seat) override {
        StandInCalls::Record("AiCashier_Canteen.CleanUp " + std::to_string(seat));
        if (!IsIdle(w)) return false;
        Start(w, seat);
        return true;
    }
    bool BeginCd_CheckCash(int, Ai_Move*) override {
        StandInCalls::Record("AiCashier_Canteen.BeginCd_CheckCash");
        return false;
    }
    void Clear() override { workers_.clear(); }

private:
    // Each worker is added with one of the two room handles set and the other null; Start and
    // Finish tell the kind of worker by which handle still resolves.
    struct Worker {
        engine::Vector3 at;
        engine::Handle<Toilets> toilets;
        engine::Handle<CanteenRoom> canteen;
        bool busy = false;
    };
    bool Valid(int w) const { return w >= 0 && static_cast<size_t>(w) < workers_.size(); }
    int Add(Worker w) {
        workers_.push_back(std::move(w));
        return static_cast<int>(workers_.size()) - 1;
    }
    // `job`: the toilets' stall code (men stall, women stall + 4) or the food court's seat.
    void Start(int w, int job) {
        Worker& k = workers_[static_cast<size_t>(w)];
        k.busy = true;
        // The cast gives both branches of the conditional a common type. The result is null when
        // neither room exists any more.
        engine::Component* owner = k.toilets ? static_cast<engine::Component*>(k.toilets.get()) : k.canteen.get();
        engine::World::Get().scheduler().Delay(kCleanSeconds, [this, w, job] { Finish(w, job); }, owner);
    }
    void Finish(int w, int job) {
        // Clear may have emptied the list while the delay was running, so the index is tested
        // again.
        if (!Valid(w)) return;
        Worker& k = workers_[static_cast<size_t>(w)];
        k.busy = false;
        if (Toilets* t = k.toilets.get()) {
            // Code 6 is women's stall 2: it is not below 4, so side 1 is asked and 4 is taken off.
            // The stall is released on the path of the side that was cleaned, while the waiting
            // list below belongs to the worker's own room.
            const bool men = job < 4;
            if (ToiletsMgr* mgr = ToiletsMgr::Existing())
                if (Toilets* side = mgr->Side(men ? 0 : 1))
                    if (ToiletsPath* p = side->roomPath()) p->CleanUpOver(men ? WcPos::wc_men : WcPos::wc_women, men ? job : job - 4);
            // One job is taken per finished job, oldest first, and removed before it starts so
            // that no other worker picks it up. With one worker, three waiting jobs take three
            // more delays, 12 seconds in all.
            if (!t->CleanUpList.empty()) {
                const int next = t->CleanUpList.front();
                t->CleanUpList.erase(t->CleanUpList.begin());
                Start(w, next);
            }
        } else if (CanteenRoom* c = k.canteen.get()) {
            // Food court jobs are plain seat numbers, so the code is passed on without conversion.
            if (CanteenPath* p = c->roomPath()) p->CleanUpOver(job);
            if (!c->CleanUpList.empty()) {
                const int next = c->CleanUpList.front();
                c->CleanUpList.erase(c->CleanUpList.begin());
                Start(w, next);
            }
        }
    }
    std::vector<Worker> workers_;
};

}  // namespace

// The single instance is created on the first call, so all callers share one worker list.
IFacilityStaff& FacilityStaffStandIn() {
    static StandInFacilityStaff s;
    return s;
}
