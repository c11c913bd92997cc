// The food court, toilets and vending panels and the staff slots: stall, seat and time prices
// and limits, hiring and levelling staff in their currency, the goods' price taken before the
// upgrade, the expansion, and the vending marker paying its pile.
#include <gtest/gtest.h>

#include "engine/ui/UiDriver.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/ComButton.h"
#include "tables/FoodCourt.h"
#include "tables/FoodCourtProp.h"
#include "tables/FoodCourtSales.h"
#include "tables/FoodCourtSalesLevel.h"
#include "tables/FoodCourtTime.h"
#include "tables/ToiletsBasic.h"
#include "tables/ToiletsSales.h"
#include "tables/ToiletsSalesLevel.h"
#include "tables/VendingPropsLevel.h"
#include "tables/VendingTabUnlock.h"
#include "tests/ui/rooms/RoomsFixture.h"
#include "mall/events/TaskManager.h"
#include "ui/rooms/FacilityPanel.h"
#include "ui/rooms/FacilityRules.h"
#include "ui/rooms/RoomsUi.h"
#include "ui/rooms/VendingMPanel.h"

namespace {

using engine::BigInteger;
using rooms_test::RoomsFixture;
namespace FR = FacilityRules;

// Runs the food court, toilets and vending panels on opened rooms with ample money, so a refusal
// in a test comes from the rule under test; tests of missing money lower the balance themselves.
// FR::Record points into the live save: a test can write a level or seat count through it and the
// panel sees it.
class FacilityTest : public RoomsFixture {
protected:
    void SetUp() override {
        RoomsFixture::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so the failure is
        // checked here before the manager is used.
        if (HasFatalFailure()) return;
        if (!Mgr().GetCanteenRoomData(-1)) Mgr().UnlockCanteenRoom(-1);
        if (!Mgr().GetWcData(-1)) Mgr().UnlockWcSave(-1);
        if (!Mgr().GetVendingMachineData(-1)) Mgr().UnlocVendingMachineSave(-1);
        SetGold(BigInteger(1000000000000000LL));
        SetStars(1000);
    }
};

TEST_F(FacilityTest, StallsUnlockInOrderAndUpgradeToTheirKindsTop) {
    struct Case {
        RoomType kind;
        int top;
    };
    for (Case c : {Case{RoomType::canteen, 3}, Case{RoomType::Wc, ToiletsBasic_DataGetter::GetDataByIndex(0).probMaxLv}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FacilityPanelBase* p = c.kind == RoomType::canteen ? static_cast<FacilityPanelBase*>(Open<FoodCourtPanel>())
                                                           : static_cast<FacilityPanelBase*>(Open<ToiletsPanel>());
        ASSERT_NE(p, nullptr);
        FR::Record r = FR::Of(c.kind);
        ASSERT_TRUE(r);
        EXPECT_FALSE(FR::MayChoose(r, 2)) << "stall 2 waits for stall 1";
        p->ChooseItem(1);
        const BigInteger before = Gold();
        // The row is taken before the purchase, by the level the stall has now, 0. The same row
        // serves twice: its unlockGold opens the stall, and its UpNeedGold is the price from level
        // 1 to 2.
        const FR::PropRow locked = FR::Prop(c.kind, 1, 0);
        EXPECT_TRUE(p->UnlockPorp());
        EXPECT_EQ(FR::LevelOf(r, 1), 1);
        EXPECT_EQ(Gold(), before - locked.unlockGold);
        // UnlockPorp also upgrades a stall that is already open. Level n pays the row with index n
        // - 1, so a top of 3 means two upgrades, on rows 0 and 1.
        for (int level = 1; level < c.top; ++level) {
            const BigInteger g = Gold();
            const BigInteger price = FR::Prop(c.kind, 1, level - 1).UpNeedGold;
            EXPECT_TRUE(p->UnlockPorp());
            EXPECT_EQ(Gold(), g - price) << "level " << level << " pays its own row's price";
        }
        EXPECT_EQ(FR::LevelOf(r, 1), c.top);
        const BigInteger g = Gold();
        EXPECT_FALSE(p->UnlockPorp()) << "nothing above the top";
        EXPECT_EQ(Gold(), g);
        p->ClosePanel();
    }
}

TEST_F(FacilityTest, SeatsAreSoldByTableOrSingleAtTheListedPriceUpToTheMaximum) {
    struct Case {
        RoomType kind;
        int step;
    };
    for (Case c : {Case{RoomType::canteen, 2}, Case{RoomType::Wc, 1}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        FacilityPanelBase* p = c.kind == RoomType::canteen ? static_cast<FacilityPanelBase*>(Open<FoodCourtPanel>())
                                                           : static_cast<FacilityPanelBase*>(Open<ToiletsPanel>());
        ASSERT_NE(p, nullptr);
        FR::Record r = FR::Of(c.kind);
        const auto& prices = c.kind == RoomType::canteen ? FoodCourt_DataGetter::GetDataByIndex(0).UnlockCost
                                                         : ToiletsBasic_DataGetter::GetDataByIndex(0).UnlockCost;
        const int seats = *r.CurSitCount;
        const BigInteger g = Gold();
        EXPECT_TRUE(p->UnlockSit());
        EXPECT_EQ(*r.CurSitCount, seats + c.step);
        // The price list has one entry per purchase and not per seat: with 4 seats at 2 a time,
        // two purchases are done and prices[2] is next.
        EXPECT_EQ(Gold(), g - prices[static_cast<size_t>(seats / c.step)]);
        *r.CurSitCount = FR::MaxSeats(c.kind);
        const BigInteger full = Gold();
        EXPECT_FALSE(p->UnlockSit());
        EXPECT_EQ(Gold(), full);
        // The seat count was written straight into the record, so the buttons have to be refreshed
        // before their look is read.
        p->ShowBtn();
        engine::GameObject* b = engine::ui::UiDriver::FindWidget(c.kind == RoomType::canteen ? "FoodCourtPanel" : "ToiletsPanel",
                                                                 "UnlockSit_Nbtn");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetComponent<ComButton>()->imgState, ImgState::maxLv);
        p->ClosePanel();
    }
}

TEST_F(FacilityTest, TheServiceTimeStopsAtItsTopWithoutSpending) {
    FacilityPanelBase* p = Open<FoodCourtPanel>();
    ASSERT_NE(p, nullptr);
    FR::Record r = FR::Of(RoomType::canteen);
    const int before = *r.TimeLevel;
    // Level and price are copied before the call, since the record behind r moves on with the
    // upgrade.
    const BigInteger price = *r.UpTimeGold;
    const BigInteger g = Gold();
    EXPECT_TRUE(p->UpTime());
    EXPECT_EQ(*r.TimeLevel, before + 1);
    EXPECT_EQ(Gold(), g - price);
    *r.TimeLevel = FoodCourtTime_DataGetter::GetDataByIndex(0).MaxTimeLv;
    const BigInteger top = Gold();
    EXPECT_FALSE(p->UpTime());
    EXPECT_EQ(Gold(), top);
}

TEST_F(FacilityTest, StaffAreHiredAndLevelledInTheirRowsCurrencyUpToTheirTop) {
    struct Case {
        RoomType kind;
        const char* hireCall;
        const char* upCall;
    };
    for (Case c : {Case{RoomType::canteen, "CanteenRoom.UnlockWorker", "AiCashier_Canteen.UpAiLv2 0"},
                   Case{RoomType::Wc, "Toilets.UnlockWorker", "AiCashier_Toilets.UpAiLv2 0"}}) {
        SCOPED_TRACE(c.hireCall);
        FR::Record r = FR::Of(c.kind);
        ASSERT_TRUE(r);
        ASSERT_EQ(r.staffLv->size(), 1u) << "a new room has one staff member";
        // A slot's state follows from its index against the number hired: with one hired, slot 0
        // is taken, slot 1 is next and slot 2 is locked.
        EXPECT_EQ(FR::StateOf(*r.staffLv, 1), FR::SlotState::NextToHire);
        EXPECT_EQ(FR::StateOf(*r.staffLv, 2), FR::SlotState::Locked);
        EXPECT_EQ(FR::TapSlot(r, 2, false), FR::SlotTap::Refused) << "a slot past the next one";

        const FR::StaffRow staff = FR::Staff(c.kind, 1, false);
        BigInteger g = Gold();
        EXPECT_EQ(FR::TapSlot(r, 1, false), FR::SlotTap::Hired);
        EXPECT_EQ(r.staffLv->size(), 2u);
        EXPECT_EQ(Gold(), g - staff.RecruitCount);
        EXPECT_TRUE(Recorded(c.hireCall));

        g = Gold();
        // The upgrade pays the row of the level it leaves, here staff 0 at level 1, and not that
        // of level 2.
        const FR::StaffLevelRow lv1 = FR::StaffLevel(c.kind, 0, 1);
        EXPECT_EQ(FR::TapSlot(r, 0, false), FR::SlotTap::Upgraded);
        EXPECT_EQ((*r.staffLv)[0], 2);
        EXPECT_EQ(Gold(), g - lv1.upBaseCount);
        EXPECT_TRUE(Recorded(c.upCall));

        (*r.staffLv)[0] = FR::Staff(c.kind, 0, false).maxLevel;
        g = Gold();
        EXPECT_EQ(FR::TapSlot(r, 0, false), FR::SlotTap::AtMax);
        EXPECT_EQ(Gold(), g);

        // With the level back at 1 and no gold, only the price can stop the tap; the answer has to
        // be Unaffordable and not AtMax.
        SetGold(BigInteger(0));
        (*r.staffLv)[0] = 1;
        EXPECT_EQ(FR::TapSlot(r, 0, false), FR::SlotTap::Unaffordable);
        EXPECT_EQ((*r.staffLv)[0], 1);
        SetGold(BigInteger(1000000000000000LL));
    }
}

TEST_F(FacilityTest, PricesCompareInTheirCurrencyAsWholeBigNumbers) {
    SetJewels(500);
    SetGold(BigInteger(500));
    struct Case {
        int currency;
        BigInteger price;
        bool affordable;
    };
    // The two large jewel prices are 2^32 + 500 and 2^64 + 500. Cut to 32 or 64 bits each would
    // become 500, just what the player owns, and pass as affordable. Currencies 0 and 3 are
    // refused even at price 0.
    const Case cases[] = {
        {1, BigInteger(500), true},
        {1, BigInteger(501), false},
        {2, BigInteger(500), true},
        {2, BigInteger(501), false},
        // A jewel price beyond any int: never affordable, never wrapped to a small number.
        {2, BigInteger::Parse("4294967796"), false},
        {2, BigInteger::Parse("18446744073709552116"), false},
        {3, BigInteger(0), false},
        {0, BigInteger(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price.ToString());
        EXPECT_EQ(RoomsUi::Affordable(c.currency, c.price), c.affordable);
        EXPECT_EQ(RoomsUi::Pay(c.currency, c.price), c.affordable);
        // Pay takes the money when it agrees, so both balances go back to 500 for the next row.
        SetJewels(500);
        SetGold(BigInteger(500));
    }
}

TEST_F(FacilityTest, TheStaffPopupHiresThroughItsButtonAndClosesAfterAHire) {
    FacilityPanelBase* p = Open<FoodCourtPanel>();
    ASSERT_NE(p, nullptr);
    p->ShowWorkerPanel(WorkerType::sales, 1);
    ASSERT_TRUE(p->workerPanel.IsShown());
    Run("press FoodCourtPanel workerPanel/up_Nbtn");
    EXPECT_EQ(FR::Of(RoomType::canteen).staffLv->size(), 2u);
    EXPECT_FALSE(p->workerPanel.IsShown()) << "a hire closes the popup";
    // Slot 1 now holds a staff member of level 1, so the same button upgrades where it hired
    // before.
    p->ShowWorkerPanel(WorkerType::sales, 1);
    Run("press FoodCourtPanel workerPanel/up_Nbtn");
    EXPECT_EQ((*FR::Of(RoomType::canteen).staffLv)[1], 2);
    EXPECT_TRUE(p->workerPanel.IsShown()) << "an upgrade keeps it open";
}

TEST_F(FacilityTest, VendingGoodsPayTheLevelTheyLeaveAndTheSecondRowWaitsForTheExpansion) {
    VendingMPanel* p = Open<VendingMPanel>();
    ASSERT_NE(p, nullptr);
    auto save = Mgr().GetVendingMachineData(-1);
    ASSERT_TRUE(save);
    ASSERT_GE(save->Level[0], 1);
    const int from = save->Level[0];
    // Good 0 has id 1 in the table, and rows count from 0, so level 1 pays row 0. The check that
    // the level is at least 1 keeps from - 1 from going below 0.
    const BigInteger price = VendingPropsLevel_DataGetter::GetDataBySameID(1, from - 1).UpgradeGoldCost;
    const BigInteger g = Gold();
    p->ChooseItem(0);
    EXPECT_TRUE(p->UnlockGoods());
    EXPECT_EQ(save->Level[0], from + 1);
    EXPECT_EQ(Gold(), g - price) << "the price of the level left, not of the new one";

    save->Level[0] = VendingTabUnlock_DataGetter::GetDataByIndex(0).LevelCap;
    const BigInteger capped = Gold();
    EXPECT_FALSE(p->UnlockGoods());
    EXPECT_EQ(Gold(), capped);

    EXPECT_FALSE(p->itemList[5].root->activeSelf()) << "goods 5..9 wait for the expansion";
    // Gold is still plentiful here, so the refusal shows that the expansion is paid in jewels.
    SetJewels(0);
    EXPECT_FALSE(p->Expand());
    EXPECT_FALSE(save->isUnlock);
    SetJewels(100000);
    EXPECT_TRUE(p->Expand());
    EXPECT_TRUE(save->isUnlock);
    EXPECT_TRUE(p->itemList[5].root->activeSelf());
}

TEST_F(FacilityTest, TheVendingMarkerPaysItsPileOnceThroughTheTap) {
    auto save = Mgr().GetVendingMachineData(-1);
    ASSERT_TRUE(save);
    save->ShopSavedIncome = BigInteger(500);
    engine::GameObject* marker = engine::GameObject::Create("vendingGold");
    marker->setTag("vendingUI");
    const auto* tap = TapHandlers::Find("vendingUI");
    ASSERT_NE(tap, nullptr);
    const BigInteger g = Gold();
    tap->handler(marker->transform());
    EXPECT_EQ(Gold(), g + BigInteger(500));
    EXPECT_EQ(save->ShopSavedIncome, BigInteger(0));
    EXPECT_FALSE(marker->activeSelf());
    // Called again by hand although the marker is hidden, to check that the payout depends on the
    // stored pile, which is now 0, and not on the marker.
    tap->handler(marker->transform());
    EXPECT_EQ(Gold(), g + BigInteger(500)) << "an empty pile pays nothing";
}

TEST_F(FacilityTest, AStallQuestPointsAtTheFirstLockedStallUntilItIsTapped) {
    // The hint is a static value of the task manager, not a field of the panel, so the test sets
    // it directly.
    Vantor::TaskManager::taskTipsType = TaskType::canteen_prob;
    FacilityPanelBase* p = Open<FoodCourtPanel>();
    ASSERT_NE(p, nullptr);
    Vantor::TaskManager::taskTipsType = TaskType::canteen_prob;  // the show of another panel clears it
    p->SetTaskTips();
    int first = -1;
    // Stops at the first stall of level 0. If none is found, first stays -1, and the check for at
    // least 1 below rejects that as well as a locked stall 0.
    for (int i = 0; i < FacilityPanelBase::kItems && first < 0; ++i)
        if (FR::LevelOf(p->roomSave, i) == 0) first = i;
    ASSERT_GE(first, 1);
    EXPECT_TRUE(p->propList[first].guide);
    p->propList[first].Tap();
    EXPECT_EQ(Vantor::TaskManager::taskTipsType, TaskType::None) << "tapping the pointed stall takes the hint away";
    // Stall 0 is owned and may not be pointed at; another quest kind points at nothing here.
    EXPECT_FALSE(p->propList[0].guide);
    // Unlike a stall quest, which keeps its hint until the stall is tapped, this kind is cleared
    // without any tap.
    Vantor::TaskManager::taskTipsType = TaskType::canteenTime;
    p->ShowUI();
    p->SetTaskTips();
    EXPECT_EQ(Vantor::TaskManager::taskTipsType, TaskType::None);
}

}  // namespace
