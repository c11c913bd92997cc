/*
 * Runs the room, seating-path and level-display bases on a small hand-built room, through
 * subclasses that record what the bases ask of them. The fixture loads a scene without a mall,
 * creates the child objects and adds the components; a test of the shop or its path calls
 * shop->Init before anything else. No time passes: the path gives a walking order, the test reads
 * it with LastOrder, and Arrive plays the end of that walk, from which the path takes its next
 * step.
 */
#include "MallSceneEnv.h"
#include "support/RecordingAiWalk.h"

#include "agents/StandInAgents.h"
#include "mall/rooms/RoomBase.h"
#include "mall/rooms/RoomLevelBase.h"
#include "mall/rooms/RoomPathBase.h"

using namespace mall_test;

namespace {

// A room of a kind that keeps the defaults and records what the base asks of it.
class TestRoom : public RoomBase {
public:
    void Init(RoomState s, int i) override {
        roomType = RoomType::ShopRoom;
        RoomBase::Init(s, i);
    }
    // Neither stores the state nor calls the base, so the first half of each pair is what
    // roomState held at the moment of the call. Init still leaves roomState at the state asked, so
    // the base writes it itself.
    void SetState(RoomState s) override { seen.push_back({roomState, s}); }
    void CheckQueueLine(Ai_Move*) override {}
    std::vector<std::pair<RoomState, RoomState>> seen;  // (state held, state asked)
};

class TestLine : public CheckoutQueue {
public:
    void Init() override { ++inits; }
    void FristAiQueueGoToRoom(int roomIndex) override { asked.push_back(roomIndex); }
    int inits = 0;
    std::vector<int> asked;
};

class TestPath : public RoomPathBase {
public:
    // Copies capacity at the moment of the call, so a test that changes capacity after Init has to
    // call this again.
    void SetCurMaxSitCount() override { maxAiCount = capacity; }
    void ArrivedTarget_Sit(Ai_Move* a) override { seated.push_back(a); }
    int capacity = 2;
    std::vector<Ai_Move*> seated;
};

class TestLevel : public RoomLevelBase {
public:
    void UpdateRoom() override {}
    void UnlockSit() override {}
};

class RoomBases : public MallSceneTest {
public:
    void SetUp() override {
        MallSceneTest::SetUp();
        // The recorder is reached through a static Get and outlives a single test, so orders left
        // by an earlier one are dropped first.
        Walk().Reset();
        Vantor::Served<IAiWalk>::Install(&Walk());
        engine::World::Get().LoadSceneNow("Jump");  // any scene without a mall set-up
        room = engine::GameObject::Create("room");
        line = engine::GameObject::Create("queueLine", room->transform())->AddComponent<TestLine>();
        engine::GameObject::Create("checkouts", room->transform());
        auto* pathObj = engine::GameObject::Create("path", room->transform());
        // Lays out n points in a row along x at depth z. Each group has its own z, so a position
        // tells its group: EnterSitPoints gives (0,0,1), (1,0,1) and (2,0,1).
        auto group = [&](const std::string& name, int n, float z) {
            auto* g = engine::GameObject::Create(name, pathObj->transform());
            for (int i = 0; i < n; ++i)
                engine::GameObject::Create("p" + std::to_string(i), g->transform())->transform()->setPosition({float(i), 0, z});
        };
        group("SitPoints", 8, -3);
        group("CheckCashPoints", 2, -2);
        group("EnterSitPoints", 3, 1);
        group("ExitSitPoints", 2, 2);
        group("EnterDoorPoints", 2, 5);
        group("ExitDoorPoints", 2, 6);
        path = pathObj->AddComponent<TestPath>();
        shop = room->AddComponent<TestRoom>();
    }
    Ai_Move* Customer() { return engine::GameObject::Create("c")->AddComponent<Ai_Move>(); }
    static RecordingAiWalk& Walk() { return RecordingAiWalk::Get(); }

    engine::GameObject* room = nullptr;
    TestLine* line = nullptr;
    TestPath* path = nullptr;
    TestRoom* shop = nullptr;
};

TEST_F(RoomBases, InitFindsTheLineAndThePathAndTheSubclassSeesTheChangeFromLock) {
    shop->Init(RoomState::_open, 4);
    EXPECT_EQ(shop->index, 4);
    ASSERT_EQ(shop->queueLineArr.size(), 1u);
    EXPECT_EQ(shop->queueLineArr[0].get(), line);
    EXPECT_EQ(shop->_roomPathArr(), path);
    EXPECT_EQ(line->inits, 1);
    EXPECT_EQ(shop->roomState, RoomState::_open);
    EXPECT_EQ(shop->MaxQuqueLine_check, 1);
    ASSERT_EQ(shop->seen.size(), 1u);
    EXPECT_EQ(shop->seen[0], std::make_pair(RoomState::_lock, RoomState::_open));
    shop->seen.clear();
    shop->Init(RoomState::_lock, 4);
    // The room was open before this second Init, yet the state held is _lock again: Init starts
    // over from locked on a repeated call instead of reporting a change from _open.
    EXPECT_EQ(shop->seen[0], std::make_pair(RoomState::_lock, RoomState::_lock));
    EXPECT_EQ(path->roomBase.get(), shop);
    EXPECT_EQ(path->roomIndex, 4);
}

TEST_F(RoomBases, QueueForwardingAndPrepareOutRoomReachTheLinesAndTheHub) {
    shop->Init(RoomState::_open, 2);
    shop->checkoutQueue = {engine::Handle<CheckoutQueue>(line)};
    shop->FristAiQueueGoToRoom(2);
    shop->FristAiQueueGoToCheckCash(0);
    shop->NextQueueComein(0);
    shop->FristAiQueueGoToCheckCash(5);  // no such line: nothing
    EXPECT_EQ(line->asked, (std::vector<int>{2, 2, 2}));
    StandInCalls::Reset();
    shop->Prepare_OutRoom();
    EXPECT_EQ(StandInCalls::Last("RoomMgrController.Prepare_OutRoom"), "RoomMgrController.Prepare_OutRoom ShopRoom 2");
}

TEST_F(RoomBases, SeatsAreTakenLowestFirstAndAFreedSeatIsReused) {
    shop->Init(RoomState::_open, 0);
    path->capacity = 8;
    path->SetCurMaxSitCount();
    std::vector<Ai_Move*> in;
    for (int i = 0; i < 3; ++i) {
        in.push_back(Customer());
        path->EnterDoor(in.back());
        EXPECT_EQ(Walk().LastOrder(in.back()).form, "positions");
        // The seat is chosen here and not in EnterDoor, so queueIndex can be read only after the
        // arrival has been played.
        Walk().Arrive(in.back());  // at the end of the walk-in: a seat is given
        EXPECT_EQ(Walk().State(in.back()).queueIndex, i);
    }
    EXPECT_EQ(path->CurAiCount, 3);
    EXPECT_EQ(path->GetVacancyCount(), 5);
    // Only the flag is freed; CurAiCount stays at 3. With seats 0 and 2 still taken, the search
    // from the lowest seat finds 1 before the untouched seat 3.
    path->isCanComeIn[1] = true;  // seat 1 freed
    Ai_Move* next = Customer();
    path->EnterDoor(next);
    Walk().Arrive(next);
    EXPECT_EQ(Walk().State(next).queueIndex, 1);
    // To the approach point, then the seat with spread, then the path hears the arrival.
    EXPECT_EQ(Walk().LastOrder(next).form, "position");
    Walk().Arrive(next);
    EXPECT_EQ(Walk().LastOrder(next).form, "point-spread");
    Walk().Arrive(next);
    ASSERT_FALSE(path->seated.empty());
    EXPECT_EQ(path->seated.back(), next);
}

TEST_F(RoomBases, SeatsApproachThroughTheirOwnEntryPoint) {
    shop->Init(RoomState::_open, 0);
    for (int seat : {0, 2, 3, 5, 6, 7}) {
        Ai_Move* ai = Customer();
        path->GoToSit(seat, ai);
        // Three neighbouring seats share an entry point: 0 to 2 use entry 0, 3 to 5 use entry 1,
        // and 6 and 7 use entry 2. GoToSit is called directly, so no seat has to be claimed first.
        const size_t approach = seat <= 2 ? 0 : (seat <= 5 ? 1 : 2);
        EXPECT_EQ(Walk().LastOrder(ai).form, "position");
        EXPECT_LT(engine::Vector3::Distance(Walk().LastOrder(ai).points[0], path->EnterSitPosArr[approach]), 1e-5f) << seat;
    }
}

TEST_F(RoomBases, ACustomerBeyondCapacityOrWithoutASeatIsLeftStandingWithALog) {
    shop->Init(RoomState::_open, 0);
    path->capacity = 2;
    path->SetCurMaxSitCount();
    // A customer counts from EnterDoor on, before any arrival is played, so two calls are enough
    // to bring the vacancy to 0.
    for (int i = 0; i < 2; ++i) path->EnterDoor(Customer());
    EXPECT_EQ(path->GetVacancyCount(), 0);
    Ai_Move* extra = Customer();
    path->EnterDoor(extra);
    // The count may pass the capacity: the third customer is counted at the door and turned down
    // only on arrival, where no further order follows.
    EXPECT_EQ(path->CurAiCount, 3);
    Walk().Arrive(extra);
    EXPECT_TRUE(Logged("没有空位"));
    EXPECT_TRUE(Walk().LastOrder(extra).form.empty());
    path->capacity = 100;
    path->SetCurMaxSitCount();
    // The other way to fail: capacity 100 leaves room for the count, but no seat flag is free, so
    // the search itself comes back empty and logs its own message.
    for (size_t i = 0; i < path->isCanComeIn.size(); ++i) path->isCanComeIn[i] = false;
    Ai_Move* late = Customer();
    path->EnterDoor(late);
    Walk().Arrive(late);
    EXPECT_TRUE(Logged("没找到空位"));
}

TEST_F(RoomBases, CashierPointsHaveOnePlaceEachAndRememberTheirCustomer) {
    shop->Init(RoomState::_open, 0);
    ASSERT_EQ(path->CheckCashPoints.size(), 2u);
    EXPECT_EQ(path->GetCheckCount(1), 1);
    Ai_Move* ai = Customer();
    // The place is taken as the order is given, not on arrival: GetCheckCount(1) drops from 1 to 0
    // although the walk is never played.
    path->EnterToCheckCash(ai, 1);
    EXPECT_EQ(path->GetCheckCashList(1), ai);
    EXPECT_EQ(path->GetCheckCount(1), 0);
    EXPECT_EQ(path->GetCurCheckCount(1), 1);
    EXPECT_EQ(Walk().State(ai).queueIndex, -1);
    EXPECT_EQ(Walk().LastOrder(ai).form, "point");  // exactly the point, no spread
    EXPECT_EQ(path->GetCheckCount(7), 0);           // out of range reads as no place
    EXPECT_EQ(path->GetCheckCashList(7), nullptr);
}

TEST_F(RoomBases, ALevelDisplayRebuildsItsSeatsWithoutDuplicates) {
    auto* model = engine::GameObject::Create("model");
    engine::GameObject::Create("stages", model->transform());
    auto* seats = engine::GameObject::Create("seats", model->transform());
    for (int i = 0; i < 4; ++i) engine::GameObject::Create("seat" + std::to_string(i), seats->transform());
    auto* lv = model->AddComponent<TestLevel>();
    lv->OnInit(3);
    lv->UnlockRoom();
    EXPECT_EQ(lv->_index, 3);
    // Seats are gathered afresh, not appended: after both OnInit and UnlockRoom the list holds the
    // 4 children of "seats", where adding them twice would give 8.
    EXPECT_EQ(lv->GetSitTrans().size(), 4u);
}

}  // namespace
