// A shop's queue, a whole visit from the door to the booking and the way out, the build sign
// and the customer counter, on the shipped malls driven through the recording stand-ins.
#include "ShopEnv.h"

#include "framework/pool/PoolMgr.h"

#include "mall/rooms/shop/ShopDisplays.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "framework/taps/TapHandlers.h"
#include "player/SkillBonusMgr.h"
#include "tables/StoreAreaBasic.h"

using namespace shop_test;

namespace {

using ShopQueue = ShopTest;
using ShopVisit = ShopTest;
using BuildSign = ShopTest;

// Sends the customer to shop k and plays its walk to the check spot.
void ToShop(ShopTest& t, Ai_Move* ai, int k) {
    // The hub's order only leads to the spot in front of the shop, and the single arrival is where
    // the shop lets the customer in, lines it up or turns it away. One let in still has to walk
    // inside, which takes another Arrive.
    t.St(ai).classRoomIndex = k;
    t.Hub()->CheckQueueLine(RoomType::ShopRoom, k, ai);
    t.Walk().Arrive(ai);
}

// One shop with one place splits five customers into 1 inside, 3 in line and 1 turned away.
TEST_F(ShopQueue, CustomersFillThePlacesThenTheLineAndTheNextIsTurnedAwayAndCounted) {
    ASSERT_TRUE(EnterWith(1, 1, 1));
    ShopRoom* shop = Shop(0);
    QueueLineBase* line = shop->queueLineArr[0].get();
    std::vector<Ai_Move*> ai;
    for (int i = 0; i < 5; ++i) {
        ai.push_back(NewCustomer());
        ToShop(*this, ai.back(), 0);
    }
    EXPECT_EQ(shop->roomPathArr->CurAiCount, 1);
    EXPECT_EQ(line->GetQueueCount(), 3);
    // Line positions count from zero and leave out the customer inside, so ai[1] stands at
    // position 0 and ai[3] at 2.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(St(ai[static_cast<size_t>(i)]).queueIndex, i - 1);
    // The fifth is turned away: counted once, bubble, sent on.
    EXPECT_EQ(shop->wastersNum, 1);
    EXPECT_EQ(shop->wastersNum2, 1);
    EXPECT_EQ(StandInCalls::Last("AiBase_Col.ShowBubble"), "AiBase_Col.ShowBubble 2 1");
    EXPECT_FALSE(Cust().Shop(ai[4]).VisitedAllStores);
    EXPECT_EQ(Follow(ai[4]), "out");
}

TEST_F(ShopQueue, WhenTheCustomerInsideLeavesTheHeadMovesInAndTheLineMovesUp) {
    ASSERT_TRUE(EnterWith(1, 2, 1));
    ShopRoom* shop = Shop(0);
    QueueLineBase* line = shop->queueLineArr[0].get();
    std::vector<Ai_Move*> ai;
    for (int i = 0; i < 3; ++i) {
        ai.push_back(NewCustomer());
        ToShop(*this, ai.back(), 0);
    }
    ASSERT_EQ(line->GetQueueCount(), 2);
    auto* path = static_cast<ShopRoomPath*>(shop->roomPathArr.get());
    // A single call frees the place, lets the head of the line in and moves the rest up. That is
    // why the count of customers inside is 1 again right after it, although a customer has just
    // left.
    path->ExitDoor(ai[0], true);
    EXPECT_EQ(path->CurAiCount, 1);
    ASSERT_EQ(path->StudyingList.size(), 1u);
    EXPECT_EQ(path->StudyingList[0], ai[1]);
    EXPECT_EQ(line->GetQueueCount(), 1);
    EXPECT_EQ(St(ai[2]).queueIndex, 0);
    EXPECT_EQ(line->GetFirstQueueAi(), ai[2]);
    // The one who left walks out and on to shop 1.
    EXPECT_EQ(Follow(ai[0]), "shop 1");
}

TEST_F(ShopQueue, TheLastOfALongLineShowsTheTimeOutBubbleEveryPeriodWhileItStaysLast) {
    ASSERT_TRUE(EnterWith(1, 1, 1));
    QueueLineBase* line = Shop(0)->queueLineArr[0].get();
    // A longer line than the shipped shops have: three more slots before the check spots.
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("extra" + std::to_string(i), line->transform())->transform()->SetSiblingIndex(3 + i);
    // The line has to be set up again after the new children are in place, and the longer limit is
    // given after that, so that it applies to the rebuilt line.
    line->Init();
    line->SetMaxQueueCount(5);
    const float keep = Consts().queueTimeCashCheck;
    Consts().queueTimeCashCheck = 1.0f;
    for (int i = 0; i < 5; ++i) ToShop(*this, NewCustomer(), 0);  // one inside, four waiting
    ASSERT_EQ(line->GetQueueCount(), 4);
    // Compares the whole text, so other bubbles, such as the "2 1" of a customer turned away,
    // aren't counted. The total runs from the last reset, which is why the second check expects 2
    // and not 1.
    auto bubbles = [] {
        int n = 0;
        for (auto& c : StandInCalls::calls) n += c == "AiBase_Col.ShowBubble 1 1";
        return n;
    };
    StandInCalls::Reset();
    // These 75 frames hold one period but not two, and with the 60 that follow two but not three,
    // which leaves room on both sides for rounding in the frame times.
    for (int f = 0; f < 75; ++f) engine::World::Get().Step(engine::World::kFrameDelta);
    EXPECT_EQ(bubbles(), 1);
    for (int f = 0; f < 60; ++f) engine::World::Get().Step(engine::World::kFrameDelta);
    EXPECT_EQ(bubbles(), 2);
    // A new last customer starts the wait again.
    line->SetMaxQueueCount(6);
    ToShop(*this, NewCustomer(), 0);
    // Clears the bubbles counted so far. The 50 frames that follow are too few for a full wait, so
    // a bubble here would mean that the new last customer had taken over time already run for the
    // one before it.
    StandInCalls::Reset();
    for (int f = 0; f < 50; ++f) engine::World::Get().Step(engine::World::kFrameDelta);
    EXPECT_EQ(bubbles(), 0);
    Consts().queueTimeCashCheck = keep;
}

TEST_F(ShopQueue, RemovingACustomerNotInTheLineLogsAndChangesNothing) {
    ASSERT_TRUE(EnterWith(1, 1));
    QueueLineBase* line = Shop(0)->queueLineArr[0].get();
    // Entering the mall may log messages of its own, and the comparison below is with the complete
    // list.
    errors.clear();
    EXPECT_FALSE(line->RemoveAi(NewCustomer()));
    EXPECT_EQ(errors, (std::vector<std::string>{"排队没有检测到这个人"}));
}

TEST_F(ShopQueue, AFullCheckoutLineMakesTheNewcomerGiveUpAfterOneSecond) {
    ASSERT_TRUE(EnterWith(1, 1));
    ShopRoom* shop = Shop(0);
    ASSERT_FALSE(shop->checkoutQueue.empty());
    CheckoutQueue* q = shop->checkoutQueue[0].get();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->SetCurCheckCashCount(3), 3);
    // Despite its name the call adds to the count and returns the new total: 3, then 3 + 2 = 5.
    // Passing an absolute number would count customers twice.
    EXPECT_EQ(q->SetCurCheckCashCount(2), 5);
    // A limit of zero makes the line full while it is still empty, so the first newcomer is
    // refused without others having to be queued.
    q->SetMaxQueueCount(0);
    Ai_Move* ai = NewCustomer();
    q->GoToQueuePos(ai);
    ASSERT_EQ(Cust().At(ai).countdown, 1.0f);
    // The customer double doesn't run its countdown by itself; this plays the end of it, and
    // giving up happens there and not at the moment of refusal.
    Cust().EndCountdown(ai);
    EXPECT_FALSE(Cust().Shop(ai).VisitedAllStores);
    // Giving up at the checkout goes into the same counter as being turned away at the door.
    EXPECT_EQ(shop->wastersNum, 1);
}

// Follows one buyer through the stages in order: admitted, walked in, shopping time, stroll,
// booking, checkout, till, exit. Each stage starts only when the double ends the one before, so
// the calls can't be swapped.
TEST_F(ShopVisit, FromTheDoorToTheBookingAndOnToTheNextShop) {
    ASSERT_TRUE(EnterWith(1, 2, 2));
    ShopRoom* shop = Shop(0);
    auto* path = static_cast<ShopRoomPath*>(shop->roomPathArr.get());
    Ai_Move* ai = NewCustomer();
    ToShop(*this, ai, 0);
    // Two counts are kept apart: this one rises on admission and holds the place during the walk
    // in, while CurAiCount_UI, the one the counter shows, rises only on arrival.
    ASSERT_EQ(path->CurAiCount, 1);
    EXPECT_EQ(St(ai).inRoomType, RoomType::ShopRoom);
    Walk().Arrive(ai);  // walked in
    EXPECT_EQ(path->CurAiCount_UI, 1);
    EXPECT_TRUE(Cust().Shop(ai).isStorll);
    EXPECT_FLOAT_EQ(Cust().At(ai).countdown, Vantor::SkillBonusMgr::Inst()->GetShopRoomTime(*shop->shopRoomSave));
    // Set by hand before the shopping time ends, so that the visit ends in a purchase and doesn't
    // hang on chance.
    Cust().Shop(ai).ShoppingisSucc = true;
    const engine::BigInteger before = Mgr()->GetGold(-1);
    const engine::BigInteger one = Vantor::SkillBonusMgr::Inst()->GetShopRoomRevenue(1, true);
    ASSERT_TRUE(Cust().EndCountdown(ai));
    ASSERT_TRUE(Cust().FinishStroll(ai));
    const engine::BigInteger paid = Mgr()->GetGold(-1) - before;
    // A sale may pay double, so both amounts are accepted, and the checks further down compare
    // with what was really paid instead of the single price.
    EXPECT_TRUE(paid == one || paid == one * engine::BigInteger(2)) << paid.ToString();
    EXPECT_EQ(shop->takings, paid);
    EXPECT_EQ(shop->served, 1);
    // The buyer queues at the checkout and is served at the till before it walks on.
    EXPECT_EQ(path->CurAiCount, 1) << "inside until served at the till";
    // The number of walks to the till depends on the layout, so arrivals are played until a
    // cashier countdown is running. The bound of ten keeps a customer that never gets there from
    // hanging the test, and the ASSERT after the loop reports it.
    for (int i = 0; i < 10 && !(Cust().At(ai).fill == CdFillType::Cashier && Cust().At(ai).countdownDone); ++i) Walk().Arrive(ai);
    ASSERT_EQ(Cust().At(ai).fill, CdFillType::Cashier);
    ASSERT_TRUE(Cust().EndCountdown(ai));
    // The gold is booked at the end of the stroll; the till only takes time and then frees the
    // place. Booking there too would pay for each visit twice.
    EXPECT_EQ(Mgr()->GetGold(-1) - before, paid) << "the till books nothing more";
    EXPECT_EQ(path->CurAiCount, 0);
    EXPECT_EQ(path->CurAiCount_UI, 0);
    EXPECT_TRUE(path->StudyingList.empty());
    EXPECT_EQ(Follow(ai), "shop 1");
}

// Shop index 1 is the last of the two open ones, so the customer goes out afterwards; the failed
// purchase shows in the bubble and in the unchanged gold.
TEST_F(ShopVisit, ACustomerWhoDoesNotBuyGetsTheFailureBubbleAndNoGold) {
    ASSERT_TRUE(EnterWith(1, 2));
    Ai_Move* ai = NewCustomer();
    ToShop(*this, ai, 1);
    Walk().Arrive(ai);
    Cust().Shop(ai).ShoppingisSucc = false;
    const engine::BigInteger before = Mgr()->GetGold(-1);
    Cust().EndCountdown(ai);
    Cust().FinishStroll(ai);
    EXPECT_EQ(Mgr()->GetGold(-1), before);
    EXPECT_EQ(StandInCalls::Last("AiBase_Col.ShowBubble"), "AiBase_Col.ShowBubble 12 2");
    EXPECT_EQ(Follow(ai), "out");
}

TEST_F(ShopVisit, AMonsterPaysItsMultiplierAndAZeroMultiplierCountsAsOne) {
    ASSERT_TRUE(EnterWith(1, 1));
    ShopRoom* shop = Shop(0);
    shop->shopRoomSave->roomLevel = 1;
    Ai_Move* ai = NewCustomer();
    AiShopState& s = Cust().Shop(ai);
    s.ShoppingisSucc = true;
    s.isMonster = true;
    // Zero would wipe out the payment if it were multiplied in as it is. The booking first raises
    // it to 1 and writes that back to the customer's state, so the amount paid is the plain price
    // or its double.
    s.addRevenue = 0;
    const engine::BigInteger one = Vantor::SkillBonusMgr::Inst()->GetShopRoomRevenue(1, true);
    const engine::BigInteger before = Mgr()->GetGold(-1);
    // Called directly, without a visit, so only the booking itself is tested.
    shop->EndCashier_new(ai);
    const engine::BigInteger paid = Mgr()->GetGold(-1) - before;
    EXPECT_EQ(s.addRevenue, 1);
    EXPECT_TRUE(paid == one || paid == one * engine::BigInteger(2));
}

TEST_F(ShopVisit, OnlyTheCustomerStandingAtACashierPointFreesIt) {
    ASSERT_TRUE(EnterWith(1, 1));
    ShopRoom* shop = Shop(0);
    auto* path = static_cast<ShopRoomPath*>(shop->roomPathArr.get());
    Ai_Move* atTill = NewCustomer();
    Ai_Move* other = NewCustomer();
    ASSERT_TRUE(ShopRoomMgr::Existing()->MoveToCheckCash(0, 0, atTill));
    Cust().Shop(atTill).checkIndex = 0;
    // Both customers name point 0, but only one was given it. The index alone therefore doesn't
    // tell who holds the point, and the exit has to compare the customer as well.
    Cust().Shop(other).checkIndex = 0;
    // The list and the count are raised together, as a real entry would leave them, because the
    // exit takes the customer off both.
    path->StudyingList.push_back(other);
    ++path->CurAiCount;
    path->ExitDoor_2(other, true);
    EXPECT_EQ(path->GetCheckCashList(0), atTill);
    EXPECT_EQ(path->GetCurCheckCount(0), 1);
    // The point still refuses a newcomer after the wrong customer has left; had it been freed, two
    // customers would stand at one till.
    EXPECT_FALSE(ShopRoomMgr::Existing()->MoveToCheckCash(0, 0, other));
    path->ExitDoor_2(atTill, true);
    EXPECT_EQ(path->GetCheckCashList(0), nullptr);
    EXPECT_EQ(path->GetCurCheckCount(0), 0);
}

TEST_F(ShopVisit, AShopWithoutAGoldPileServesAtTheTill) {
    ASSERT_TRUE(EnterWith(1, 1));
    ShopRoom* shop = Shop(0);
    shop->shopRoomSave->cashierLv = {1};
    // The cashier level is written to the record first, since this call sets up the workers from
    // it.
    shop->UnlockWorker();
    // A shop without a pile must answer "not full" here, as a full pile would keep the till from
    // serving.
    EXPECT_FALSE(RoomCashierGoldUI::PileIsMax(0));
    Ai_Move* ai = NewCustomer();
    Cust().Shop(ai).checkIndex = 0;
    ASSERT_TRUE(ShopRoomMgr::Existing()->MoveToCheckCash(0, 0, ai));
    Walk().Arrive(ai);
    EXPECT_GE(Cust().At(ai).countdown, 0.0f);
    EXPECT_EQ(Cust().At(ai).fill, CdFillType::Cashier);
}

TEST_F(ShopVisit, TheCounterShowsInsideOverPlacesBlueUntilFull) {
    ASSERT_TRUE(EnterWith(1, 1, 4));
    engine::GameObject* counterObj = Find("RoomModel_1/CustomersNumUI/counter0");
    ASSERT_NE(counterObj, nullptr);
    auto* counter = counterObj->GetComponent<CustomersNumUI>();
    ASSERT_NE(counter, nullptr);
    // Update is called by hand after this, so the text and colours below come from the counts set
    // in the test and not from a running scene.
    counter->OnBegin(0);
    Shop(0)->roomPathArr->CurAiCount_UI = 3;
    counter->Update();
    ASSERT_TRUE(counter->num_text);
    EXPECT_EQ(counter->num_text->text, "3/4");
    EXPECT_TRUE(counter->buleEff_Obj->activeSelf());
    EXPECT_FALSE(counter->redEff_Obj->activeSelf());
    // Four of four already counts as full: the colour changes when the places are reached, not
    // when they are passed.
    Shop(0)->roomPathArr->CurAiCount_UI = 4;
    counter->Update();
    EXPECT_EQ(counter->num_text->text, "4/4");
    EXPECT_FALSE(counter->buleEff_Obj->activeSelf());
    EXPECT_TRUE(counter->redEff_Obj->activeSelf());
}

TEST_F(BuildSign, ShowsTheStarLookThenTheGoldLookThenReadyAndBuildsTheShop) {
    ASSERT_TRUE(EnterWith(1, 1));
    ShopRoom* next = Shop(1);
    ASSERT_EQ(next->roomState, RoomState::_waitUnlock);
    WaitOpen* sign = next->waitOpen.get();
    ASSERT_NE(sign, nullptr);
    // The table's IDs start at one, so row 2 belongs to shop index 1.
    const auto& row = StoreAreaBasic_DataGetter::GetDataByID(2, -1);
    // One star short and no gold at all: the sign must show the star look first, although the gold
    // is missing too. The expectations allow for a row that asks for no stars or costs nothing.
    Mgr()->curPlayerData()->mallStar = row.OpenCondition - 1;
    Mgr()->curPlayerData()->StoreGold(engine::BigInteger(0));
    sign->RefreshState();
    EXPECT_EQ(sign->look, row.OpenCondition > 0 ? "stars" : "gold");
    const engine::BigInteger before = Mgr()->GetGold(-1);
    sign->OnClickWaitOpen();  // the tips, nothing spent
    EXPECT_EQ(next->roomState, RoomState::_waitUnlock);
    Mgr()->curPlayerData()->mallStar = row.OpenCondition;
    sign->RefreshState();
    EXPECT_EQ(sign->look, row.ConstructCost > engine::BigInteger(0) ? "gold" : "ready");
    // The exact cost is enough for "ready", so the test is at-least and not more-than. Being back
    // at the earlier amount after the build then shows that the cost was taken whole and only
    // once.
    Mgr()->SetGold(row.ConstructCost, false, -1);
    sign->RefreshState();
    EXPECT_EQ(sign->look, "ready");
    sign->OnClickWaitOpen();
    EXPECT_EQ(Mgr()->GetGold(-1), before);
    // Payment and record come at once, while the room's state changes only after the effect. In
    // between, the record exists for a shop still in _waitUnlock, so the two can't stand in for
    // each other.
    EXPECT_EQ(Mgr()->GetAllShopRoomData(-1).size(), 2u);
    // The unlock effect: the camera glides to the shop first, then the room opens.
    EXPECT_EQ(next->roomState, RoomState::_waitUnlock);
    // Forty steps of a sixtieth make about 0.67 seconds, enough for the glide to end and the room
    // to open.
    for (int i = 0; i < 40; ++i) engine::World::Get().Step(1.0f / 60);
    EXPECT_EQ(next->roomState, RoomState::_open);
    // Opening a shop also moves the sign on: the shop after it goes into the waiting state.
    EXPECT_EQ(Shop(2)->roomState, RoomState::_waitUnlock);
    const auto* fx = Vantor::PoolMgr::Inst()->FindPool("room_eff");
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->spwanedList.size(), 1u);
}

TEST_F(BuildSign, ARefusedUnlockSpendsNoGold) {
    ASSERT_TRUE(EnterWith(1, 1));
    WaitOpen* sign = Shop(1)->waitOpen.get();
    ASSERT_NE(sign, nullptr);
    const auto& row = StoreAreaBasic_DataGetter::GetDataByID(2, -1);
    Mgr()->curPlayerData()->mallStar = row.OpenCondition;
    Mgr()->SetGold(row.ConstructCost + engine::BigInteger(5), false, -1);
    sign->RefreshState();
    ASSERT_EQ(sign->look, "ready");
    // The record appeared behind the sign's back (another screen built it).
    OpenShops(2);
    const engine::BigInteger before = Mgr()->GetGold(-1);
    sign->OnClickWaitOpen();
    EXPECT_EQ(Mgr()->GetGold(-1), before);
    // Still two records: the refused unlock must not add a second one for the same shop.
    EXPECT_EQ(Mgr()->GetAllShopRoomData(-1).size(), 2u);
}

TEST_F(BuildSign, ATapOnTheSignInTheWorldReachesIt) {
    ASSERT_TRUE(EnterWith(1, 1));
    WaitOpen* sign = Shop(1)->waitOpen.get();
    ASSERT_NE(sign, nullptr);
    int taps = 0;
    // Takes the place of the sign's own callback, so the tap is counted and no shop is built.
    sign->RoomUnLockCallBack = [&taps](int, int) { ++taps; };
    // The handler is looked up by the object's tag, as for a tap in the world, so a sign with a
    // changed or unregistered tag fails here although its click code still works.
    const auto* entry = TapHandlers::Find(sign->gameObject()->tag());
    ASSERT_NE(entry, nullptr);
    entry->handler(sign->transform());
    EXPECT_EQ(taps, 1);
}

}  // namespace
