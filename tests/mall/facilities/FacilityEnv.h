/*
 * Swaps the process-wide walk, customer and staff services for doubles and gives the tests short
 * ways into the rooms that the loaded scene built. SetUp installs the doubles, then EnterWith
 * writes the save and loads the chapter. Side, Court and Corner follow what Existing() returns
 * without a check, so a test loads the chapter before using them. Nothing walks or finishes by
 * itself: Arrive ends a walk, and EndCountdown on the customer double ends a use.
 */
#pragma once
// The facilities' tests: a mall entered with its shipped layout and the facilities built in the
// save, customers as bare movers driven through the recording walk and customer doubles, and
// staff that the test controls (idle or busy, accepting or refusing a clean-up).
#include "../scene/MallSceneEnv.h"

#include <map>
#include <string>
#include <vector>

#include "agents/IAiCustomer.h"
#include "agents/Ai_Move.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/RoomMgrController.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenQueues.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "mall/rooms/vending/VendingMachine.h"
#include "mall/rooms/vending/VendingPath.h"
#include "player/SkillBonusMgr.h"
#include "support/RecordingAiCustomer.h"
#include "support/RecordingAiWalk.h"
#include "tables/AppConst.h"

namespace facility_test {

using namespace mall_test;

// Staff whose answers the test sets; every request is kept.
class TestStaff : public IFacilityStaff {
public:
    // A new worker is idle and accepts, so a test sets only what differs.
    struct Worker {
        engine::Vector3 at;
        bool idle = true;
        bool accepts = true;
    };
    int AddToiletsCleaner(Toilets*, int u, engine::Transform* anchor) override { return Add("cleaner " + std::to_string(u), anchor); }
    int AddCanteenWorker(CanteenRoom*, WorkerType type, int i, engine::Transform* anchor) override {
        return Add(std::string(type == WorkerType::cashier ? "cashier " : "sales ") + std::to_string(i), anchor);
    }
    std::vector<engine::Transform*> SweepCars(int) override { return {}; }
    bool IsIdle(int w) override { return workers[static_cast<size_t>(w)].idle; }
    engine::Vector3 Position(int w) override { return workers[static_cast<size_t>(w)].at; }
    // The request is logged before the answer, so a refused one shows too, and `asked` gives the
    // order in which workers were tried. Men's stall 2 is kept as "men 2".
    bool CleanUp(int w, bool isMan, int sit) override {
        asked.push_back(w);
        requests.push_back(std::string(isMan ? "men " : "women ") + std::to_string(sit));
        return workers[static_cast<size_t>(w)].accepts;
    }
    bool CleanUp(int w, int seat) override {
        asked.push_back(w);
        requests.push_back("seat " + std::to_string(seat));
        return workers[static_cast<size_t>(w)].accepts;
    }
    bool BeginCd_CheckCash(int, Ai_Move*) override { return lazy; }
    void UpAiLv2(int w) override { upgraded.push_back(w); }
    // Drops the workers but keeps the logs; the next worker added is number 0 again.
    void Clear() override { workers.clear(); }

    // The number returned is the worker's index in `workers`, and later calls pass it back as `w`.
    // A null anchor gives a default position.
    int Add(const std::string& what, engine::Transform* anchor) {
        placed.push_back(what);
        workers.push_back(Worker{anchor ? anchor->position() : engine::Vector3{}});
        return static_cast<int>(workers.size()) - 1;
    }
    std::vector<Worker> workers;
    std::vector<std::string> placed, requests;
    std::vector<int> asked, upgraded;
    bool lazy = false;
};

class FacilityTest : public MallSceneTest {
public:
    void SetUp() override {
        MallSceneTest::SetUp();
        Walk().Reset();
        Cust().Reset();
        Vantor::Served<IAiWalk>::Install(&Walk());
        Vantor::Served<IAiCustomer>::Install(&Cust());
        // Some tests run TearDown and SetUp again inside one test body, where the fixture is not
        // rebuilt, so the old workers and logs must be dropped here.
        staff = TestStaff{};
        Vantor::Served<IFacilityStaff>::Install(&staff);
    }
    void TearDown() override {
        // The staff double is a member and dies with the fixture, so it is taken out first; the
        // walk and customer doubles are singletons that outlive it.
        Vantor::Served<IFacilityStaff>::Uninstall(&staff);
        MallSceneTest::TearDown();
    }
    // Enters `chapter` with shops 0..open-1 built and the facilities asked for in the save.
    bool EnterWith(int chapter, int open, bool toilets, bool canteen, bool vending) {
        // The chapter is made current first because the calls below name none. The flags only
        // unlock: false does not close a facility that an earlier call built in the save.
        MakeCurrent(chapter);
        OpenShops(open);
        if (toilets) Mgr()->UnlockWcSave(-1);
        if (canteen) Mgr()->UnlockCanteenRoom(-1);
        if (vending) Mgr()->UnlocVendingMachineSave(-1);
        return engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(chapter));
    }
    Ai_Move* NewCustomer(bool man = true) {
        auto* go = engine::GameObject::Create("customer" + std::to_string(++made));
        Ai_Move* ai = go->AddComponent<Ai_Move>();
        Cust().At(ai).isMen = man;
        return ai;
    }
    static RecordingAiWalk& Walk() { return RecordingAiWalk::Get(); }
    static RecordingAiCustomer& Cust() { return RecordingAiCustomer::Get(); }
    static AiRouteState& St(Ai_Move* ai) { return Walk().State(ai); }
    static RoomMgrController* Hub() { return RoomMgrController::Inst(); }
    // Writable, and not a copy: a changed constant is seen by whoever reads the same data
    // afterwards.
    static AppConst_Property& Consts() { return const_cast<AppConst_Property&>(Const_DataGetter::Data()); }
    static Toilets* Side(int s) { return ToiletsMgr::Existing()->Side(s); }
    static CanteenRoom* Court() { return CanteenMgr::Existing()->room.get(); }
    static VendingMachine* Corner() { return VendingMgr::Existing()->room.get(); }
    // Plays arrivals while the customer has a walk to finish (at most `steps`).
    static void Arrive(Ai_Move* ai, int steps = 1) {
        for (int i = 0; i < steps && !Walk().LastOrder(ai).form.empty(); ++i) Walk().Arrive(ai);
    }
    // Plays arrivals until the customer has none left or its countdown runs.
    static void ArriveAll(Ai_Move* ai, int maxSteps = 30) {
        // An empty form means no walk is pending. A running countdown stops the loop because only
        // EndCountdown moves that customer on, and maxSteps bounds a route that never ends.
        for (int i = 0; i < maxSteps && !Walk().LastOrder(ai).form.empty() && !Cust().At(ai).countdownDone; ++i) Walk().Arrive(ai);
    }

    TestStaff staff;
    int made = 0;
};

}  // namespace facility_test
