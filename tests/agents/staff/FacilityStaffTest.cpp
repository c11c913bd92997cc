// The food court's and the toilets' staff in the shipped malls: a table cleaner's round from its
// post to a dirty table and back on both malls, a toilet cleaner pushing its trolley to a wet
// stall, mopping it and bringing the trolley home, the cleaners' routes and queues, and the
// rooms hiring them through the staff seam.
#include "tests/agents/AgentsEnv.h"

#include <algorithm>

#include "agents/AiBubble.h"
#include "agents/staff/AiCashier_Canteen.h"
#include "agents/staff/AiCashier_Toilets.h"
#include "agents/staff/AiChef.h"
#include "mall/rooms/IFacilityStaff.h"
#include "mall/rooms/canteen/CanteenLvCol.h"
#include "mall/rooms/canteen/CanteenMgr.h"
#include "mall/rooms/canteen/CanteenPath.h"
#include "mall/rooms/canteen/CanteenRoom.h"
#include "mall/rooms/toilets/Toilets.h"
#include "mall/rooms/toilets/ToiletsMgr.h"
#include "mall/rooms/toilets/ToiletsPath.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerRecords.h"
#include "ui/rooms/IRoomScene.h"

using namespace agents_test;

namespace {

// Fixture for a mall whose toilets and food court are already built and staffed. EnterFacilities
// has to succeed before any other helper is used, because they follow the managers' Existing()
// pointers without a null check.
class FacilityStaffTest : public AgentsTest {
public:
    // `chapter` with its shops, toilets and food court built; `cleaners` of each kind hired.
    bool EnterFacilities(int chapter, int cleaners) {
        // The records are written before the scene is loaded, since the rooms read them while
        // being built to decide what is open and whom to hire. Filling them afterwards would leave
        // the rooms without cleaners until UnlockWorker is called.
        MakeCurrent(chapter);
        OpenShops(8);
        Mgr()->UnlockWcSave(-1);
        Mgr()->UnlockCanteenRoom(-1);
        // One level entry per cleaner, each at level 1. The toilets keep their cleaners' levels in
        // cashierLv and the food court keeps them in salesLv, although both kinds of cleaner are
        // found as WorkerType::sales.
        Mgr()->GetWcData(-1)->cashierLv.assign(static_cast<size_t>(cleaners), 1);
        Mgr()->GetCanteenRoomData(-1)->salesLv.assign(static_cast<size_t>(cleaners), 1);
        if (!engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(chapter))) return false;
        // No customer comes to dirty anything behind the test's back.
        if (AIGenerator* g = AIGenerator::Existing()) g->setEnabled(false);
        return true;
    }
    static CanteenRoom* Court() { return CanteenMgr::Existing()->room.get(); }
    static CanteenPath* CourtPath() { return Court()->roomPath(); }
    // Side 0 is the men's room and side 1 the women's.
    static Toilets* Side(int s) { return ToiletsMgr::Existing()->Side(s); }
    template <class T>
    static T* Staff(WorkerType kind, int index) {
        // The kind has to match as well as the index: the food court's cashier and its first
        // cleaner are both AiCashier_Canteen with index 0. Returns null when nobody matches, so
        // callers assert the result before using it.
        for (T* a : engine::World::Get().FindObjectsOfType<T>())
            if (a->aiType == kind && a->index == index) return a;
        return nullptr;
    }
    static float Dist(engine::Transform* a, engine::Transform* b) {
        return engine::Vector3::Distance(a->position(), b->position());
    }
    // Gives an empty string when there is no cleaner or no animation yet, so a comparison with a
    // clip name fails instead of crashing.
    static std::string Clip(AiCashier* a) { return a && a->curAni ? a->curAni->current : std::string(); }
    // Table `t` left dirty by a customer who ate there.
    static void Dirty(int t) {
        // The seat is closed and the head count raised together, as if a customer had sat down.
        // This neither calls a cleaner nor adds the table to CleanUpList; a test does that itself
        // when it needs it.
        CanteenPath* p = CourtPath();
        p->isCanComeIn[static_cast<size_t>(t)] = false;
        ++p->CurAiCount;
        if (engine::GameObject* g = Court()->shopLevelCol()->rubbish[static_cast<size_t>(t)].get()) g->SetActive(true);
    }
    // Every node a cleaner is sent to while in `state`, in order (repeats dropped).
    template <class F>
    static std::vector<engine::Transform*> LegsUntil(AiCashier* a, float seconds, F until) {
        // Samples the cleaner's next node each time StepUntil evaluates its condition. The node is
        // stored before until() is asked, so the leg of the final step is kept too. The result
        // doesn't tell whether the time ran out, so the caller checks the state again afterwards.
        std::vector<engine::Transform*> legs;
        StepUntil(seconds, [&] {
            if (engine::Transform* n = a->m_nextTrans.get(); n && (legs.empty() || legs.back() != n)) legs.push_back(n);
            return until();
        });
        return legs;
    }
};

// One round of a cleaner. The lists hold just the via points: the table's cleaning spot is
// appended by the test and the post is checked by distance. An empty list means the cleaner walks
// straight there.
struct CourtRound {
    int chapter, table;
    std::vector<std::pair<char, int>> out, back;  // via points: 'E' entry point, 'S' in front of a table
};

class CourtRoundTest : public FacilityStaffTest, public ::testing::WithParamInterface<CourtRound> {};

// Any letter other than 'E' is taken as 'S'. For example {'E', 3} gives entry point 3, and {'S',
// 4} gives p2 of sitDownArr2[4].
engine::Transform* ViaNode(CanteenPath* p, std::pair<char, int> v) {
    return v.first == 'E' ? p->EnterSitTransArr[static_cast<size_t>(v.second)] : p->sitDownArr2[static_cast<size_t>(v.second)].p2.get();
}

}  // namespace

// Follows one cleaner through idle, walking, cleaning, done and idle again. For table 8 of the
// second mall the legs are entry 3, entry 6 and the table's spot, and the planned way back is
// entry 6, then entry 3.
TEST_P(CourtRoundTest, ACleanerWalksItsTablesRouteCleansItAndReturnsToItsPost) {
    const CourtRound c = GetParam();
    ASSERT_TRUE(EnterFacilities(c.chapter, 2));
    auto* w = Staff<AiCashier_Canteen>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->workerState, WorkerState::Ws_Idle);
    // The cleaners' posts start at child 2 of workerPos, so cleaner 0 stands at child 2 and
    // cleaner 1 at child 3.
    engine::Transform* post = CourtPath()->workerPos->GetChild(2);
    EXPECT_LT(Dist(w->transform(), post), 1.0f) << "cleaner 0 stands at post child 2";
    Dirty(c.table);

    ASSERT_TRUE(w->CleanUp(c.table));
    EXPECT_FALSE(w->CleanUp(c.table + 1)) << "a cleaner with a table refuses another";
    EXPECT_EQ(w->workerState, WorkerState::Ws_goToCleanUp);
    std::vector<engine::Transform*> want;
    for (auto v : c.out) want.push_back(ViaNode(CourtPath(), v));
    engine::Transform* spot = CourtPath()->cleanUpArr[static_cast<size_t>(c.table)];
    want.push_back(spot);
    // The walk ends on the state change, not on arrival at a position, so the place, clip and
    // facing below are those of the moment cleaning begins.
    auto legs = LegsUntil(w, 60, [w] { return w->workerState == WorkerState::Ws_CleanUp; });
    EXPECT_EQ(legs, want);
    ASSERT_EQ(w->workerState, WorkerState::Ws_CleanUp);
    EXPECT_LT(Dist(w->transform(), spot), 0.5f);
    EXPECT_EQ(Clip(w), "clear_table");
    EXPECT_EQ(w->_aiDir, AiCashier_Canteen::CleaningFacing(c.chapter, c.table));
    // The bar fills over the level's cleaning time; the table stays taken until it is over.
    const float time = w->CanteensalesLevel_Proper.SalesTime;
    // A time of zero would make the half-time checks below meaningless, so the test stops here in
    // that case.
    ASSERT_GT(time, 0);
    Step(time / 2);
    EXPECT_FALSE(CourtPath()->isCanComeIn[static_cast<size_t>(c.table)]);
    EXPECT_NEAR(w->aiBaseCol->existingBubble()->CDFilled[static_cast<size_t>(CdFillType::clealUp)]->fillAmount(), 0.5f, 0.05f);
    // About half the cleaning time is left at this point; allowing the full time again leaves room
    // for step rounding.
    ASSERT_TRUE(StepUntil(time, [w] { return w->workerState == WorkerState::Ws_CleanUpOver; }));
    EXPECT_TRUE(CourtPath()->isCanComeIn[static_cast<size_t>(c.table)]);
    EXPECT_FALSE(Court()->shopLevelCol()->rubbish[static_cast<size_t>(c.table)]->activeSelf());
    // The way back is already planned when the state turns to Ws_CleanUpOver, so it can be
    // compared here before the walk is followed to its end.
    std::vector<engine::Transform*> back;
    for (auto v : c.back) back.push_back(ViaNode(CourtPath(), v));
    std::vector<engine::Transform*> planned;
    for (auto& h : w->goToSalesPath) planned.push_back(h.get());
    EXPECT_EQ(planned, back);
    // The refusal holds just for a way back with via points. Table 0 of the first mall has none,
    // and there a cleaner may go on to another table, which the queue test below relies on.
    if (!back.empty()) {
        EXPECT_FALSE(w->CleanUp(c.table + 1)) << "no table is taken on the walk back through the seats";
    }
    ASSERT_TRUE(StepUntil(60, [w] { return w->workerState == WorkerState::Ws_Idle; }));
    EXPECT_LT(Dist(w->transform(), post), 1.0f);
    EXPECT_EQ(w->CurClenUpIndex, -1);
    EXPECT_TRUE(w->CanCleanup);
}

// In each case the way back is the way out reversed. The cases cover a direct walk, one entry
// point, two entry points, and an entry point followed by the front of a table.
INSTANTIATE_TEST_SUITE_P(BothMalls, CourtRoundTest,
                         ::testing::Values(CourtRound{1, 0, {}, {}}, CourtRound{1, 13, {{'E', 5}}, {{'E', 5}}},
                                           CourtRound{2, 8, {{'E', 3}, {'E', 6}}, {{'E', 6}, {'E', 3}}},
                                           CourtRound{2, 4, {{'E', 3}, {'S', 4}}, {{'S', 4}, {'E', 3}}}));

// Calls the route planner directly for table 1, with the cleaner placed on each of the two entries
// in turn. From entry 2 the route passes the front of table 1, from entry 3 the front of table 5;
// each route has three nodes.
TEST_F(FacilityStaffTest, AFirstMallCorridorTableIsReachedThroughTheNearerEntry) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    auto* w = Staff<AiCashier_Canteen>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    CanteenPath* p = CourtPath();
    for (int e : {2, 3}) {
        SCOPED_TRACE(e);
        w->transform()->setPosition(p->EnterSitTransArr[static_cast<size_t>(e)]->position());
        // The planner takes no argument and reads the table from CurClenUpIndex, so the index is
        // set by hand instead of through CleanUp, which would also start the walk.
        w->CurClenUpIndex = 1;
        w->CheckToCashierPath();
        ASSERT_EQ(w->goToSalesPath.size(), 3u);
        EXPECT_EQ(w->goToSalesPath[0].get(), p->EnterSitTransArr[static_cast<size_t>(e)]);
        EXPECT_EQ(w->goToSalesPath[1].get(), p->sitDownArr2[e == 2 ? 1u : 5u].p2.get());
    }
    // -1 means that the cleaner has no table.
    w->CurClenUpIndex = -1;
}

// A refused CleanUp does not queue the table; the caller does. The test therefore pushes table 2
// itself and then checks that the entry goes away when the cleaner picks it up, not before.
TEST_F(FacilityStaffTest, WaitingTablesLeaveTheQueueOnlyWhenACleanerTakesThem) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    auto* w = Staff<AiCashier_Canteen>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    Dirty(0);
    Dirty(2);
    // The food court's dispatch: the only cleaner takes table 0 and table 2 waits.
    ASSERT_TRUE(w->CleanUp(0));
    EXPECT_FALSE(w->CleanUp(2));
    Court()->CleanUpList.push_back(2);
    // Straight to the table's spot and, without a way back, on to the waiting table.
    ASSERT_TRUE(StepUntil(60, [w] { return w->CurClenUpIndex == 2; }));
    EXPECT_TRUE(Court()->CleanUpList.empty());
    EXPECT_TRUE(CourtPath()->isCanComeIn[0]);
    ASSERT_TRUE(StepUntil(60, [w] { return w->workerState == WorkerState::Ws_Idle; }));
    EXPECT_TRUE(CourtPath()->isCanComeIn[2]);
    // A single cleaner goes back to either cleaner's post.
    engine::Transform* posts = CourtPath()->workerPos.get();
    EXPECT_LT(std::min(Dist(w->transform(), posts->GetChild(2)), Dist(w->transform(), posts->GetChild(3))), 1.0f);
    // A cleaner hired while a table waits starts on it at once.
    Dirty(3);
    Court()->CleanUpList.push_back(3);
    // The second cleaner's level goes into the record first, because UnlockWorker hires from the
    // record. The waiting table is queued before the hire so that the newcomer finds it.
    Mgr()->GetCanteenRoomData(-1)->salesLv.push_back(1);
    Court()->UnlockWorker();
    auto* second = Staff<AiCashier_Canteen>(WorkerType::sales, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->CurClenUpIndex, 3);
    EXPECT_TRUE(Court()->CleanUpList.empty());
    auto* cashier = Staff<AiCashier_Canteen>(WorkerType::cashier, 0);
    ASSERT_NE(cashier, nullptr);
    // Without a customer the food court's cashier starts no checkout and stays idle.
    EXPECT_FALSE(cashier->BeginCd_CheckCash(nullptr));
    EXPECT_EQ(cashier->workerState, WorkerState::Ws_Idle);
}

// The trolley exists twice: one copy is pushed by the cleaner and its parked twin stands at the
// stall. The test checks that exactly the right one is visible in each phase, and that the mop
// shows just while the trolley is parked.
TEST_F(FacilityStaffTest, AToiletCleanerPushesItsTrolleyToAWetStallMopsItAndBringsTheTrolleyHome) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    auto* w = Staff<AiCashier_Toilets>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->workerState, WorkerState::Ws_Idle);
    EXPECT_EQ(w->g_curIndex, 1) << "cleaner 0's home point";
    ToiletsPath* men = Side(0)->roomPath();
    // Stall 2 of the men's side is wet and taken.
    const int s = 2;
    men->isCanComeIn[s] = false;
    ++men->CurAiCount;
    ASSERT_TRUE(w->CleanUp(true, s));
    EXPECT_FALSE(w->CleanUp(false, 1));
    EXPECT_EQ(w->wcPos, WcPos::wc_men);
    // From its home point the way to the men's end is the one walk point W(0).
    std::vector<engine::Transform*> want = {men->waiterWalkPosArr1[0], men->EnterSitTransArr[s], men->sitDownArr[s].p0.get(),
                                            men->sitDownArr[s].p1.get()};
    std::vector<engine::Transform*> planned;
    for (auto& h : w->goToSalesPath) planned.push_back(h.get());
    EXPECT_EQ(planned, want);
    EXPECT_EQ(Clip(w), "Refuse_trolley") << "the trolley is pushed on the way";
    // The pushed trolley has to be noted during the walk, since all of them are hidden once
    // mopping starts. The last one seen active is the one whose parked twin must appear.
    engine::Transform* carried = nullptr;
    ASSERT_TRUE(StepUntil(60, [&] {
        for (auto& c : w->sweepCar)
            if (c && c->gameObject()->activeInHierarchy()) carried = c.get();
        return w->workerState == WorkerState::Ws_CleanUp;
    }));
    ASSERT_NE(carried, nullptr);
    engine::Transform* parked = Side(0)->ParkedCart(carried);
    ASSERT_NE(parked, nullptr);
    EXPECT_FALSE(w->pushCart);
    EXPECT_TRUE(parked->gameObject()->activeSelf()) << "the trolley stays parked at the stall";
    EXPECT_LT(engine::Vector3::Distance(parked->position(), men->sitDownArr[s].p0->position()), 0.5f);
    for (auto& c : w->sweepCar) EXPECT_FALSE(c->gameObject()->activeSelf());
    for (auto& m : w->mop) EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_LT(Dist(w->transform(), men->sitDownArr[s].p1.get()), 0.5f);
    EXPECT_EQ(Clip(w), "mop_the_floor");
    EXPECT_EQ(w->_aiDir, AiDir::Left) << "first mall, stall 2";
    ASSERT_TRUE(StepUntil(w->ToiletsSalesLevel_Proper.SalesTime + 1, [w] { return w->workerState == WorkerState::Ws_CleanUpOver; }));
    EXPECT_TRUE(men->isCanComeIn[s]) << "the stall is free once mopped";
    // Back at the trolley it takes it again and pushes it home.
    EXPECT_FALSE(w->CanCleanup);
    // The trolley is taken again at the stall's entry. At that moment the twin and the mop
    // disappear and CanCleanup turns true, so the cleaner can accept another stall on the way
    // home.
    ASSERT_TRUE(StepUntil(30, [w] { return w->pushCart; }));
    EXPECT_LT(Dist(w->transform(), men->EnterSitTransArr[s]), 0.5f);
    EXPECT_FALSE(parked->gameObject()->activeSelf());
    for (auto& m : w->mop) EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_TRUE(w->CanCleanup);
    // Gives the animation a moment to change from walking to pushing.
    Step(0.2f);
    EXPECT_EQ(Clip(w), "Refuse_trolley");
    ASSERT_TRUE(StepUntil(60, [w] { return w->workerState == WorkerState::Ws_Idle; }));
    EXPECT_LT(Dist(w->transform(), men->WorkerPosNode()->GetChild(0)), 0.5f);
    EXPECT_EQ(w->wcPos, WcPos::wc_out);
    // The walk point index is back at the home value as well; the next route is planned from it,
    // so a stale index would send the cleaner along the wrong points.
    EXPECT_EQ(w->g_curIndex, 1);
}

// Both routes start at walk point 6, the home of cleaner 1, because planning alone does not move
// it. The women's side needs just point 7; the men's side needs points 6 down to 0, seven in all,
// followed by the stall's three nodes.
TEST_F(FacilityStaffTest, ToiletRoutesRunAlongTheWalkPointsToTheStallsSide) {
    ASSERT_TRUE(EnterFacilities(2, 2));
    auto* w = Staff<AiCashier_Toilets>(WorkerType::sales, 1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->g_curIndex, 6);
    ToiletsPath* men = Side(0)->roomPath();
    ToiletsPath* women = Side(1)->roomPath();
    auto planned = [w] {
        std::vector<engine::Transform*> out;
        for (auto& h : w->goToSalesPath) out.push_back(h.get());
        return out;
    };
    w->CheckToCashierPath(false, 3);
    // The walk points are taken from the men's path for both sides; the last three nodes come from
    // the stall's own side.
    EXPECT_EQ(planned(), (std::vector<engine::Transform*>{men->waiterWalkPosArr1[7], women->EnterSitTransArr[3],
                                                          women->sitDownArr[3].p0.get(), women->sitDownArr[3].p1.get()}));
    w->CheckToCashierPath(true, 0);
    std::vector<engine::Transform*> down;
    for (int k = 6; k >= 0; --k) down.push_back(men->waiterWalkPosArr1[static_cast<size_t>(k)]);
    for (engine::Transform* n : {men->EnterSitTransArr[0], men->sitDownArr[0].p0.get(), men->sitDownArr[0].p1.get()}) down.push_back(n);
    EXPECT_EQ(planned(), down);
    EXPECT_EQ(w->randEndInde, 0);
    // The routes were planned but not walked, so the cleaner is marked as outside both rooms
    // again, as it is at its post.
    w->wcPos = WcPos::wc_out;
}

TEST_F(FacilityStaffTest, AToiletCleanerTakesAWaitingStallOnItsOwnSideFirst) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    auto* w = Staff<AiCashier_Toilets>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    // Both sides share the men's queue. Here entries 1 and 2 are men's stalls, and 6 is women's
    // stall 2, that is the stall number plus 4.
    auto& list = Side(0)->CleanUpList;
    // Places the cleaner on the women's side, so that entry 6 is preferred although entry 1 stands
    // before it.
    w->wcPos = WcPos::wc_women;
    list = {1, 6, 2};
    ASSERT_TRUE(w->CleanUpInList());
    EXPECT_EQ(w->CurClenUpIndex, 2) << "women's stall 2 (entry 6) before the men's stall that waited longer";
    EXPECT_EQ(w->wcPos, WcPos::wc_women);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    // A busy cleaner takes nothing and the queue keeps its stalls.
    EXPECT_FALSE(w->CleanUpInList());
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
}

TEST_F(FacilityStaffTest, TheRoomsHireRealStaffThroughTheSeam) {
    ASSERT_TRUE(EnterFacilities(2, 2));
    EXPECT_FALSE(Vantor::Served<IFacilityStaff>::IsStandIn());
    ASSERT_EQ(Side(0)->aiSales.size(), 2u);
    EXPECT_TRUE(Side(1)->aiSales.empty()) << "the men's room employs every cleaner";
    // Two cleaners with four trolleys each give the 8 pairs.
    EXPECT_EQ(Side(0)->sweepCarDic.size(), 8u) << "four trolleys per cleaner, each with its parked twin";
    for (auto& [cart, parked] : Side(0)->sweepCarDic) {
        EXPECT_TRUE(cart);
        ASSERT_TRUE(parked);
        EXPECT_FALSE(parked->gameObject()->activeSelf());
    }
    ASSERT_EQ(Court()->aiCashier.size(), 1u);
    ASSERT_EQ(Court()->aiSales.size(), 2u);
    // The rooms hold staff numbers, not pointers. The seam turns a number into a member's state,
    // position or upgrade, and refuses one it doesn't know.
    IFacilityStaff& staff = Vantor::Served<IFacilityStaff>::Get();
    EXPECT_TRUE(staff.IsIdle(Court()->aiSales[1]));
    auto* second = Staff<AiCashier_Canteen>(WorkerType::sales, 1);
    ASSERT_NE(second, nullptr);
    EXPECT_LT(engine::Vector3::Distance(staff.Position(Court()->aiSales[1]), CourtPath()->workerPos->GetChild(3)->position()), 1.0f);
    EXPECT_EQ(second->_aiDir, AiDir::Down);
    // An upgrade reloads the level row.
    Mgr()->GetCanteenRoomData(-1)->salesLv[1] = 3;
    staff.UpAiLv2(Court()->aiSales[1]);
    EXPECT_EQ(second->CanteensalesLevel_Proper.level, 3);
    EXPECT_FALSE(staff.CleanUp(-5, 1)) << "an unknown staff number refuses";
}

TEST_F(FacilityStaffTest, TheCookWorksItsStationsOnceTheFoodCourtIsOpen) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    std::vector<AiChef*> cooks = engine::World::Get().FindObjectsOfType<AiChef>();
    ASSERT_EQ(cooks.size(), 1u);
    AiChef* cook = cooks[0];
    EXPECT_TRUE(cook->gameObject()->activeInHierarchy());
    ASSERT_EQ(cook->path.size(), 5u) << "its stations are bound from the layout";
    EXPECT_EQ(cook->aiType, WorkerType::monster);
    // It walks to a station, acts there (a stove or counter clip) and waits.
    ASSERT_TRUE(StepUntil(30, [cook] { return !cook->begin; }));
    ASSERT_TRUE(StepUntil(30, [cook] { return cook->begin; }));
    engine::Transform* station = cook->path[static_cast<size_t>(cook->posIndex)].get();
    EXPECT_LT(engine::Vector3::Distance(cook->transform()->position(), station->position()), 0.3f);
    EXPECT_GE(cook->downTime, 4.9f);
}

TEST_F(FacilityStaffTest, TheRoomPanelsSceneHiresUpgradesAndFindsTheStaff) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    // Messages from loading the scene are dropped, so the check at the end covers just the calls
    // made here.
    errors.clear();
    IRoomScene& scene = Vantor::Served<IRoomScene>::Get();
    EXPECT_FALSE(Vantor::Served<IRoomScene>::IsStandIn());
    Mgr()->GetCanteenRoomData(-1)->salesLv.push_back(1);
    scene.UnlockWorker(RoomType::canteen);
    ASSERT_EQ(Court()->aiSales.size(), 2u);
    // With true as the last argument the result is the member's post, with false where the member
    // stands now. An index of -1 gives the node that holds the posts, and an unknown member gives
    // an empty result.
    auto post = scene.StaffPosition(RoomType::canteen, 1, true);
    ASSERT_TRUE(post);
    EXPECT_LT(engine::Vector3::Distance(*post, CourtPath()->workerPos->GetChild(3)->position()), 1e-4f);
    auto at = scene.StaffPosition(RoomType::canteen, 1, false);
    ASSERT_TRUE(at);
    EXPECT_LT(engine::Vector3::Distance(*at, *post), 1.0f);
    EXPECT_FALSE(scene.StaffPosition(RoomType::canteen, 5, false)) << "no such staff member";
    auto group = scene.StaffPosition(RoomType::Wc, -1, true);
    ASSERT_TRUE(group);
    EXPECT_LT(engine::Vector3::Distance(*group, Side(0)->roomPath()->WorkerPosNode()->position()), 1e-4f);
    Mgr()->GetWcData(-1)->cashierLv[0] = 2;
    scene.UpAiLv2(RoomType::Wc, 0);
    EXPECT_EQ(Staff<AiCashier_Toilets>(WorkerType::sales, 0)->ToiletsSalesLevel_Proper.level, 2);
    // The shop's manager figure follows its record.
    Mgr()->AddWorker(1, 1, -1);
    scene.ChangeShopCol(0);
    EXPECT_TRUE(ShopRoomMgr::Existing()->At(0)->workerCol);
    scene.Effect("UnlockCanteenSit", 2);
    scene.MoveCameOnPanel("Lookwc", 0, -1);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The cleaning-time skill shortens mopping and clearing; the bar is measured against the full time,
// so it starts part-filled.
TEST_F(FacilityStaffTest, ACleaningTimeBonusStartsTheBarPartFilled) {
    ASSERT_TRUE(EnterFacilities(1, 1));
    // A value of 20 takes 20 percent off the time. With a full time of 10 s the cleaner would mop
    // for 8 s, and the bar, measured against 10 s, would start at 1 - 8/10 = 0.2.
    Vantor::TechSkillEff::skillEffList[Vantor::TechType::skill9] = 20;
    auto* w = Staff<AiCashier_Toilets>(WorkerType::sales, 0);
    ASSERT_NE(w, nullptr);
    Side(0)->roomPath()->isCanComeIn[0] = false;
    ++Side(0)->roomPath()->CurAiCount;
    ASSERT_TRUE(w->CleanUp(true, 0));
    ASSERT_TRUE(StepUntil(60, [w] { return w->workerState == WorkerState::Ws_CleanUp; }));
    const float full = w->ToiletsSalesLevel_Proper.SalesTime;
    EXPECT_NEAR(w->curIdelTime, full * 0.8f, 0.05f);
    Step(0.05f);
    EXPECT_NEAR(w->aiBaseCol->existingBubble()->CDFilled[static_cast<size_t>(CdFillType::clealUp)]->fillAmount(), 0.2f, 0.03f);
    // The skill list is static and outlives this test; left in place, the bonus would shorten the
    // cleaning times in tests that run later in the same process.
    Vantor::TechSkillEff::skillEffList.erase(Vantor::TechType::skill9);
}
