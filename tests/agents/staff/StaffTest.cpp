// The staff state machine in a shop of the shipped mall: the cashier's idle post and till, the
// manager's pacing and till turn, laziness (started directly: no shop employs a clerk), the
// selling errand's planner and exits, the clip table, and the cook.
#include "tests/agents/AgentsEnv.h"

#include <set>

#include "agents/AiBubble.h"
#include "agents/staff/AiCashier.h"
#include "agents/staff/AiCashierStateMgr.h"
#include "agents/staff/AiChef.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/resources/ResMgr.h"
#include "mall/rooms/QueueLineBase.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/ShopRoomPath.h"
#include "player/PlayerRecords.h"
#include "tables/AppConst.h"

using namespace agents_test;

namespace {

class StaffTest : public AgentsTest {
public:
    // Chapter 1 with its first shop built: one cashier, and the first manager when asked.
    bool EnterShop(bool manager, std::vector<float> salesCD = {2.0f}) {
        MakeCurrent(1);
        OpenShops(1);
        auto room = Mgr()->GetAllShopRoomData(-1)[0];
        room->cashierLv = {1};
        room->salesCD = std::move(salesCD);
        if (manager) Mgr()->AddWorker(1, 1, -1);
        return engine::World::Get().LoadSceneNow("Chapter_1");
    }
    static ShopRoom* Shop() { return ShopRoomMgr::Existing()->At(0); }
    static AiCashier* Cashier() { return Shop()->aiCashier.empty() ? nullptr : Shop()->aiCashier[0].get(); }
    static AiCashier* Manager() { return Shop()->workerCol.get(); }
    static std::string Clip(AiCashier* a) { return a && a->curAni ? a->curAni->current : std::string(); }
    static int Plays(AiCashier* a, const std::string& clip) {
        int n = 0;
        for (engine::Animation* an : {a->walkUpAnim.get(), a->walkRightAnim.get(), a->walkDownAnim.get(), a->walkLeftAnim.get()})
            if (an)
                for (auto& c : an->played) n += c == clip;
        return n;
    }
    // A clerk of kind `sales` employed by the first shop (shops employ none in play).
    AiCashier* Clerk() {
        engine::Transform* t = ResMgr::Inst()->LoadGameobj("AiCashier");
        engine::Transform* model = ResMgr::Inst()->LoadGameobj("ShopWaiter1");
        model->SetParent(t, false);
        auto* c = t->gameObject()->GetComponent<AiCashier>();
        c->Init(WorkerType::sales, model, nullptr);
        Shop()->aiSales.emplace_back(c);
        return c;
    }
    static Vantor::ConstMgr& Consts() { return const_cast<Vantor::ConstMgr&>(Vantor::ConstMgr::Get()); }
    static AppConst_Property& Row() { return const_cast<AppConst_Property&>(Const_DataGetter::Data()); }
};

}  // namespace

TEST_F(StaffTest, TheShopEmploysItsCashierAndManagerAtTheirPostsInIdle) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* c = Cashier();
    AiCashier* m = Manager();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(c->aiType, WorkerType::cashier);
    EXPECT_EQ(m->aiType, WorkerType::shopColl);
    EXPECT_EQ(c->workerState, WorkerState::Ws_Idle);
    EXPECT_EQ(Clip(c), "Idle");
    // Chapter 1, shop 1: the cashier faces down, the manager right.
    EXPECT_EQ(c->_aiDir, AiDir::Down);
    EXPECT_EQ(m->_aiDir, AiDir::Right);
    auto walk = m->workerPath();
    ASSERT_FALSE(walk.empty());
    EXPECT_LT(engine::Vector3::Distance(m->transform()->position(), walk[0]->position()), 1e-4f);
    ASSERT_TRUE(m->workerSave);
    EXPECT_EQ(m->workerSave->id, 1);
    // The idle pause is a whole number of seconds from 3 to 6.
    EXPECT_EQ(c->curIdelTime, std::floor(c->curIdelTime));
    EXPECT_GE(c->curIdelTime, 3);
    EXPECT_LE(c->curIdelTime, 6);
    EXPECT_FLOAT_EQ(c->workerCD, 2.0f);
}

// The room's sales cool-down list may be shorter than the staff index: the cool-down is 0.
TEST_F(StaffTest, AShortSalesCoolDownListGivesZero) {
    ASSERT_TRUE(EnterShop(false, {}));
    ASSERT_NE(Cashier(), nullptr);
    EXPECT_FLOAT_EQ(Cashier()->workerCD, 0.0f);
}

// A cashier neither walks nor runs a state's per-frame work, even with a route; its first
// customer at the till puts it into the till state for good, and later ones change nothing.
TEST_F(StaffTest, ACashierStaysAtItsPostAndTakesTheTillWithItsFirstCustomer) {
    ASSERT_TRUE(EnterShop(false));
    AiCashier* c = Cashier();
    ASSERT_NE(c, nullptr);
    const engine::Vector3 at = c->transform()->position();
    c->SetAiTarget(at + engine::Vector3{5, 0, 0}, nullptr);
    Step(10);
    EXPECT_LT(engine::Vector3::Distance(c->transform()->position(), at), 1e-4f);
    // Idle (or already at the till with a start-up customer), never pacing.
    EXPECT_TRUE(c->workerState == WorkerState::Ws_Idle || c->workerState == WorkerState::Ws_CashierIng)
        << static_cast<int>(c->workerState);
    for (int k = 0; k < 2; ++k) {
        Ai_Move* customer = Agent(WorkerType::client, at);
        customer->checkIndex = 0;
        customer->inRoomType = RoomType::ShopRoom;
        Shop()->BeginCd_CheckCash(customer);
        EXPECT_EQ(c->workerState, WorkerState::Ws_CashierIng);
        EXPECT_EQ(Clip(c), "cashier");
    }
    EXPECT_EQ(Plays(c, "cashier"), 1) << "re-entering the till state runs nothing";
    // The checkout time runs out inside the shop and the customer leaves the till.
    Ai_Move* customer = Agent(WorkerType::client, at);
    customer->checkIndex = 0;
    customer->inRoomType = RoomType::ShopRoom;
    Shop()->BeginCd_CheckCash(customer);
    EXPECT_TRUE(StepUntil(30, [customer] { return !customer->aiBaseCol->existingBubble()->m_CDing; }));
}

// The clip table of the staff, by state and kind.
TEST_F(StaffTest, ClipsFollowTheStaffTable) {
    ASSERT_TRUE(EnterShop(true));
    struct Case {
        AiState state;
        bool cashier;
        std::string clip;  // "" = the clip before stays
    };
    const Case cases[] = {{AiState::move, true, ""},       {AiState::move, false, "walk"},
                          {AiState::stop, true, "Idle"},    {AiState::cashier, true, "cashier"},
                          {AiState::cashier, false, "cashier"}, {AiState::sit, true, "Sit"},
                          {AiState::greet, true, "greet"},  {AiState::sell, false, "sell"},
                          {AiState::tidy, true, "tidy"},    {AiState::cleartable, true, "clear_table"},
                          {AiState::nod, false, "nod"},     {AiState::coffee, true, "Idle"}};
    for (const Case& k : cases) {
        AiCashier* a = k.cashier ? Cashier() : Manager();
        a->curAni->current = "before";
        lines.clear();
        a->SetAiAnimator(k.state);
        EXPECT_EQ(Clip(a), k.clip.empty() ? "before" : k.clip) << AiStateName(k.state);
    }
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "缺少店员动画coffee") != lines.end());
    // A clerk never plays the till clip.
    AiCashier* clerk = Clerk();
    clerk->curAni->current = "before";
    clerk->SetAiAnimator(AiState::cashier);
    EXPECT_EQ(Clip(clerk), "before");
}

// The manager paces: after its pause it walks every walk point between its own and a random
// end, stops within 0.5 of the end and rests again.
TEST_F(StaffTest, TheManagerPacesBetweenItsWalkPoints) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    ASSERT_NE(m, nullptr);
    const auto walk = m->workerPath();
    ASSERT_GE(walk.size(), 2u);
    ASSERT_TRUE(StepUntil(7, [m] { return m->workerState == WorkerState::Ws_Walk; }));
    EXPECT_EQ(m->randEndInde, static_cast<int>(walk.size()) - 1) << "from point 0 the end is never point 0";
    EXPECT_TRUE(m->isToEnd);
    EXPECT_EQ(Clip(m), "walk");
    ASSERT_TRUE(StepUntil(10, [m] { return m->workerState == WorkerState::Ws_Idle; }));
    EXPECT_EQ(m->g_curIndex, m->randEndInde);
    const engine::Vector3 end = walk[static_cast<size_t>(m->randEndInde)]->position();
    const engine::Vector3 p = m->transform()->position();
    EXPECT_LE(std::fabs(p.x - end.x), 0.5f + 0.3f);
    EXPECT_LE(std::fabs(p.z - end.z), 0.5f + 0.3f);
    EXPECT_EQ(Clip(m), "Idle");
}

// RandWalk never picks the point the staff stands on, except when it stands on the last.
TEST_F(StaffTest, ARandomWalkEndsElsewhereUnlessAtTheLastPoint) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    const int n = static_cast<int>(m->workerPath().size());
    for (int from = 0; from < n; ++from)
        for (int draw = 0; draw < 20; ++draw) {
            m->SetState(WorkerState::Ws_Idle);
            m->g_curIndex = from;
            m->RandWalk();
            EXPECT_EQ(m->workerState, WorkerState::Ws_Walk);
            if (from != n - 1) { EXPECT_NE(m->randEndInde, from); }
            EXPECT_EQ(m->isToEnd, from < m->randEndInde);
        }
}

// With a negative cool-down the walk stops at the first walk point it reaches.
TEST_F(StaffTest, ANegativeCoolDownStopsPacingAtTheFirstPoint) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    m->workerCD = -1;
    m->g_curIndex = 0;
    m->randEndInde = static_cast<int>(m->workerPath().size()) - 1;
    m->isToEnd = true;
    m->SetState(WorkerState::Ws_Walk);
    ASSERT_TRUE(StepUntil(5, [m] { return m->workerState == WorkerState::Ws_Idle; }));
    EXPECT_EQ(m->g_curIndex, 0);
}

// Laziness: only a clerk of a shop without a manager, once its cool-down has run out, one per
// room; it dozes without walking or counting its cool-down, and ends when its time is up with
// the cool-down started again in full.
TEST_F(StaffTest, AClerkTurnsLazyAndWakesWithTheCoolDownReArmed) {
    ASSERT_TRUE(EnterShop(false));
    Consts().lazyProb = 100;
    Consts().lazyMaxTime = 4;
    Consts().lazyCD = 7;
    Row().lazyAiCount = 3;
    AiCashier* clerk = Clerk();
    clerk->Init(0, Shop());
    EXPECT_EQ(clerk->workerState, WorkerState::Ws_Idle) << "a fresh clerk's cool-down has not run out";
    clerk->lazyCD = -1;
    clerk->SetState(WorkerState::Ws_Walk);
    clerk->SetState(WorkerState::Ws_Idle);
    ASSERT_EQ(clerk->workerState, WorkerState::Ws_Lazy);
    EXPECT_TRUE(clerk->lazy());
    EXPECT_EQ(Clip(clerk), "nod");
    EXPECT_TRUE(AiCashierStateMgr::Inst()->IsLazy(clerk));
    // A second clerk of the same room stays awake.
    AiCashier* other = Clerk();
    other->Init(1, Shop());
    other->lazyCD = -1;
    other->SetState(WorkerState::Ws_Walk);
    other->SetState(WorkerState::Ws_Idle);
    EXPECT_NE(other->workerState, WorkerState::Ws_Lazy);
    const engine::Vector3 at = clerk->transform()->position();
    clerk->SetAiTarget(at + engine::Vector3{3, 0, 0}, nullptr);
    Step(2);
    EXPECT_LT(engine::Vector3::Distance(clerk->transform()->position(), at), 1e-4f);
    EXPECT_FLOAT_EQ(clerk->lazyCD, -1) << "no cool-down counted while lazy";
    // A tap restarts the lazy time.
    clerk->LazyOver2();
    EXPECT_FLOAT_EQ(clerk->lazyTime, 0);
    ASSERT_TRUE(StepUntil(6, [clerk] { return clerk->workerState != WorkerState::Ws_Lazy; }));
    EXPECT_FALSE(clerk->lazy());
    EXPECT_FALSE(AiCashierStateMgr::Inst()->IsLazy(clerk));
    EXPECT_GT(clerk->lazyCD, 6.0f) << "the cool-down starts again from lazyCD";
}

TEST_F(StaffTest, AShopWithAManagerHasNoLazyStaff) {
    ASSERT_TRUE(EnterShop(true));
    Consts().lazyProb = 100;
    Row().lazyAiCount = 3;
    AiCashier* clerk = Clerk();
    clerk->Init(0, Shop());
    clerk->lazyCD = -1;
    EXPECT_FALSE(clerk->CheckLazy());
    EXPECT_EQ(clerk->workerState, WorkerState::Ws_Idle);
}

// The manager's turn at the till: it opens the second line, stays while that line holds a
// customer, and after its time leaves, closes the line and walks back to rest.
TEST_F(StaffTest, TheManagersTillTurnEndsOnlyWithItsTimeUpAndTheLineEmpty) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    ShopRoom* shop = Shop();
    m->workerSave->cashierTime = 2;
    m->workerSave->workCD = 5;
    m->SetState(WorkerState::Ws_CashierIng);
    EXPECT_EQ(shop->MaxQuqueLine_check, shop->cashierCount + 1);
    EXPECT_EQ(m->_aiDir, AiDir::Down);
    ASSERT_GE(shop->checkoutQueue.size(), 2u);
    CheckoutQueue* second = shop->checkoutQueue[1].get();
    Ai_Move* waiting = Agent(WorkerType::client);
    second->GetInQueueLineAiList().push_back(waiting);
    Step(4);
    EXPECT_EQ(m->workerState, WorkerState::Ws_CashierIng) << "a customer still waits at its till";
    second->ShopMgrCheckCashEnd();
    ASSERT_TRUE(StepUntil(1, [m] { return m->workerState != WorkerState::Ws_CashierIng; }));
    EXPECT_EQ(shop->MaxQuqueLine_check, shop->cashierCount);
    ASSERT_TRUE(StepUntil(10, [m] { return m->workerState == WorkerState::Ws_Idle; }));
    EXPECT_FLOAT_EQ(m->workerCD, 5);
}

// Replacing the manager ends its errand: nothing while idle or pacing; from the till it leaves.
TEST_F(StaffTest, ChangeShopColEndsOnlyAnErrand) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    for (WorkerState s : {WorkerState::Ws_Idle, WorkerState::Ws_Walk}) {
        m->SetState(s);
        m->ChangeShopCol();
        EXPECT_EQ(m->workerState, s);
    }
    m->workerSave->cashierTime = 100;
    m->SetState(WorkerState::Ws_CashierIng);
    m->ChangeShopCol();
    EXPECT_NE(m->workerState, WorkerState::Ws_CashierIng);
    EXPECT_EQ(Shop()->MaxQuqueLine_check, Shop()->cashierCount);
}

// No customer accepts a salesperson, so taking one changes nothing; an errand whose customer
// leaves its spot or goes out ends in SalesOver, and an ended sale without a customer says so.
TEST_F(StaffTest, SellingErrandsEndWithTheirCustomer) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    EXPECT_FALSE(m->CheckTarget(false));
    EXPECT_FALSE(m->CheckTarget2());
    EXPECT_EQ(m->workerState, WorkerState::Ws_Idle);
    Ai_Move* customer = Agent(WorkerType::client, {}, true);
    auto* stroll = customer->gameObject()->AddComponent<AiStorll>();
    customer->aiStorll = engine::Handle<AiStorll>(stroll);
    stroll->aiBase_move = customer;
    stroll->storllState = StorllState::Storll_idle;
    stroll->pathIndex = 0;
    stroll->curSitParentPos = (*Shop()->roomPath->allStorllPathArr)[0][5];
    m->target_ai = engine::Handle<Ai_Move>(customer);
    m->CheckTargetCusPath(stroll, false);
    m->curToSalesIndex = 0;
    m->SetState(WorkerState::Ws_goToSales);
    Step(0.1f);
    EXPECT_EQ(m->workerState, WorkerState::Ws_goToSales);
    stroll->storllState = StorllState::Storll_out;
    Step(0.05f);
    EXPECT_EQ(m->workerState, WorkerState::Ws_SalesOver);
    m->SetState(WorkerState::Ws_Idle);
    m->target_ai = nullptr;
    m->workerCD = 1;
    lines.clear();
    m->SetState(WorkerState::Ws_SalesOver);
    EXPECT_TRUE(std::find(lines.begin(), lines.end(), "错误，关注导购员是否有影响，房间id:1_index:0") != lines.end());
}

// The planner walks the shop's stroll loop point by point from the nearest point to the
// customer's spot, and the way back reaches the same spot.
TEST_F(StaffTest, ThePlannerFollowsTheStrollLoopToTheCustomersSpot) {
    ASSERT_TRUE(EnterShop(true));
    AiCashier* m = Manager();
    auto* path = Shop()->roomPath.get();
    ASSERT_TRUE(path && path->allStorllPathArr && !path->allStorllPathArr->empty());
    const auto& loop = (*path->allStorllPathArr)[0];
    ASSERT_GE(loop.size(), 6u);
    Ai_Move* customer = Agent(WorkerType::client, {}, true);
    auto* stroll = customer->gameObject()->AddComponent<AiStorll>();
    stroll->aiBase_move = customer;
    stroll->storllState = StorllState::Storll_idle;
    stroll->pathIndex = 0;
    for (size_t goal : {size_t{3}, loop.size() / 2}) {
        stroll->curSitParentPos = loop[goal];
        customer->transform()->setPosition(loop[goal]->position());
        for (bool back : {false, true}) {
            if (back) m->GoOutToWwaitPos(stroll);
            else m->CheckTargetCusPath(stroll, false);
            ASSERT_GE(m->goToSalesPath.size(), 2u);
            EXPECT_EQ(m->goToSalesPath.back().get(), loop[goal]) << "goal " << goal << (back ? " back" : "");
            // After the walk point and the first stroll point, each step is to a neighbour.
            std::set<engine::Transform*> seen;
            for (size_t i = 2; i < m->goToSalesPath.size(); ++i) {
                auto idx = [&loop](engine::Transform* t) {
                    return static_cast<int>(std::find(loop.begin(), loop.end(), t) - loop.begin());
                };
                const int a = idx(m->goToSalesPath[i - 1].get()), b = idx(m->goToSalesPath[i].get());
                const int n = static_cast<int>(loop.size());
                EXPECT_TRUE((a + 1) % n == b || (b + 1) % n == a) << a << " -> " << b;
                EXPECT_TRUE(seen.insert(m->goToSalesPath[i].get()).second) << "no point twice";
            }
        }
    }
    // A customer not at its spot yet: no step is taken.
    stroll->storllState = StorllState::Storll_walk;
    m->CheckTargetCusPath(stroll, false);
    EXPECT_LE(m->goToSalesPath.size(), 2u);
}

// The cook walks to a random station, plays that station's act, waits 5 to 9 s and walks on;
// without stations it stays and says so.
TEST_F(StaffTest, TheCookActsAtItsStations) {
    ASSERT_TRUE(EnterShop(false));
    auto* chef = Agent<AiChef>(WorkerType::monster, {}, true);
    for (int i = 0; i < 5; ++i) chef->path.emplace_back(Point("station" + std::to_string(i), {2.0f * i, 0, 0}));
    chef->Init(WorkerType::monster, chef->m_modelTrans.get(), nullptr);
    std::set<std::string> acts;
    for (int round = 0; round < 12; ++round) {
        ASSERT_TRUE(StepUntil(20, [chef] { return !chef->begin; }));
        ASSERT_TRUE(StepUntil(20, [chef] { return chef->begin; }));
        EXPECT_LT(engine::Vector3::Distance(chef->transform()->position(), chef->path[chef->posIndex]->position()), 0.3f);
        EXPECT_NEAR(chef->downTime, std::round(chef->downTime), 0.02f);
        EXPECT_GE(chef->downTime, 4.9f);
        EXPECT_LE(chef->downTime, 9.0f);
        if (engine::Animation* a = chef->curAni.get()) acts.insert(a->current);
    }
    EXPECT_FALSE(acts.empty());
    for (const std::string& a : acts)
        EXPECT_TRUE(a == "thief" || a == "cook" || a == "merchant" || a == "Joker" || a == "cook2") << a;
    auto* idle = engine::GameObject::Create("cook2")->AddComponent<AiChef>();
    errors.clear();
    idle->Init(WorkerType::monster, nullptr, nullptr);
    Step(1);
    EXPECT_FALSE(errors.empty());
}

// A cashier's level row is its own (cashier i of room r has id 2r - 1 + i), not its room's clerk's.
TEST_F(StaffTest, ACashiersLevelRowIsTheCashiersOwn) {
    ASSERT_TRUE(EnterShop(false));
    AiCashier* c = Cashier();
    ASSERT_NE(c, nullptr);
    errors.clear();
    c->UpAiLv();
    EXPECT_EQ(c->cashierLevel_Proper.id, 1);
    EXPECT_EQ(c->cashierLevel_Proper.level, 1);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
