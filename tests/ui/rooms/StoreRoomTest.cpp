// The shop room panel: prices with the tech discount, the star gate of a stage advance, the
// limits each upgrade checks before it spends (also under a held, repeating button), the
// service-time milestones and the manager controls.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/ui/UiDriver.h"
#include "engine/core/World.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/taps/TapHandlers.h"
#include "framework/ui/ComButton.h"
#include "tables/ShelfUnlock.h"
#include "tables/StoreAreaBasic.h"
#include "tables/StoreAreaStage.h"
#include "tables/ShoppingTime.h"
#include "tests/ui/rooms/RoomsFixture.h"
#include "ui/rooms/StoreRoomPanel.h"

namespace {

using rooms_test::RoomsFixture;
using engine::BigInteger;

// Drives the shop panel's upgrade methods directly, by button and by held button, against room 0's
// live record, and compares level, purse, stars and button look. Gold, stars and levels are
// written straight into the player data, so ShowUI follows wherever the screen is read after such
// a write. A room's level must be set through SetRoomLevel, which also recomputes the price that
// depends on it. Most refusal checks first give ample gold and stars, so that only the limit under
// test can say no.
class StoreRoomTest : public RoomsFixture {
protected:
    StoreRoomPanel* OpenShop(int index = 0) { return Open<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(index)); }
    // A missing widget and a widget without a button both give "none", which no expected look
    // equals.
    static std::string Look(const char* widget) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreRoomPanel", widget);
        ComButton* c = go ? go->GetComponent<ComButton>() : nullptr;
        return c ? ComButton::StateName(c->imgState) : "none";
    }
    static std::string TextOf(const char* widget) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreRoomPanel", widget);
        auto* t = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "";
    }
};

TEST_F(StoreRoomTest, LevelAndTimePricesCarryTheTechDiscountAndTheCapacityPriceDoesNot) {
    struct Case {
        float discount;
    };
    for (Case c : {Case{0}, Case{10}, Case{37.5f}}) {
        SCOPED_TRACE(c.discount);
        // The discount sits in a static table that outlives the panel. Each pass overwrites it,
        // and the fixture erases it before and after the test.
        Vantor::TechSkillEff::skillEffList[Vantor::TechType::skill5] = c.discount;
        SetRoomLevel(0, 5);
        auto room = Room(0);
        StoreRoomPanel* p = OpenShop();
        ASSERT_NE(p, nullptr);
        // The discount is in percent: 10 gives a factor of 0.9 and 37.5 gives 0.625.
        const float f = 1.0f - 0.01f * c.discount;
        EXPECT_FLOAT_EQ(StoreRoomPanel::PriceFactor(), f);

        SetGold(BigInteger(1000000000));
        // Worked out before the purchase, because the record's price belongs to the current level
        // and the level is about to change.
        const BigInteger level = GlobalMethod::Multiplication(room->upRoomGold, f);
        p->ShowUI();
        EXPECT_EQ(TextOf("UpRoomGold_text"), GlobalMethod::Inst()->NumberExtension(level)) << "the price shown is the price paid";
        EXPECT_TRUE(p->UpRoomEvent());
        EXPECT_EQ(Gold(), BigInteger(1000000000) - level);
        EXPECT_EQ(room->roomLevel, 6);

        // The purse is filled again before each purchase, so the difference afterwards is one
        // price alone.
        SetGold(BigInteger(1000000000));
        const BigInteger time = GlobalMethod::Multiplication(room->upTimeGold, f);
        p->ShowUI();
        EXPECT_EQ(TextOf("UpTimeNum_text"), GlobalMethod::Inst()->NumberExtension(time));
        EXPECT_TRUE(p->UpRoomTime());
        EXPECT_EQ(Gold(), BigInteger(1000000000) - time);

        // Capacity (the next tier asks room level 20) costs the full expense.
        SetRoomLevel(0, 25);
        // Capacity level 1 at room level 25 clears the next tier's demand, so the purchase depends
        // on gold only.
        room->customersLv = 1;
        SetGold(BigInteger(1000000000));
        // Row 0 is the step from capacity level 1 to 2. The discount is still set here, so a price
        // that used it would leave more gold than expected.
        const BigInteger expense = ShelfUnlock_DataGetter::GetDataBySameID(room->id, 0).UpgradeExpense;
        EXPECT_TRUE(p->UpCustomersNum());
        EXPECT_EQ(Gold(), BigInteger(1000000000) - expense);
        EXPECT_EQ(room->customersLv, 2);
        Vantor::UIMgr::Inst()->HideUI<StoreRoomPanel>();
    }
}

// Level 19 is the last one before a stage advance, so the next upgrade to level 20 has to pass the
// star gate.
TEST_F(StoreRoomTest, AStageAdvanceWaitsForItsStarsAndThenPaysItsOwn) {
    SetRoomLevel(0, 19);
    auto room = Room(0);
    // Rows count from 0, so row 1 is the second stage, the one whose Tier reads 2 after the
    // advance.
    const int need = StoreAreaStage_DataGetter::GetDataBySameID(room->id, 1).AdvanceStar;
    // With a need of 0, one star fewer would be negative and the refusal below would prove
    // nothing.
    ASSERT_GT(need, 0) << "the data's stage 1 asks stars";
    SetGold(BigInteger(1000000000000LL));
    SetStars(need - 1);
    StoreRoomPanel* p = OpenShop();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Look("UpRoom_Nbtn"), "gray") << "too few stars: grey, however much gold";
    EXPECT_EQ(TextOf("star_Text"), std::to_string(need));
    EXPECT_FALSE(p->UpRoomEvent());
    EXPECT_EQ(room->roomLevel, 19);
    EXPECT_EQ(Gold(), BigInteger(1000000000000LL)) << "a refused advance spends nothing";

    SetStars(need);
    p->ShowUI();
    EXPECT_EQ(Look("UpRoom_Nbtn"), "green");
    EXPECT_TRUE(p->UpRoomEvent());
    EXPECT_EQ(room->roomLevel, 20);
    // The stars asked for are a threshold, not a price: the player keeps them and gains the
    // stage's reward on top.
    EXPECT_EQ(Stars(), need + StoreAreaBasic_DataGetter::GetDataByID(room->id).PromoteStoreLevel) << "the advance adds the stage's stars";
    EXPECT_EQ(p->ShopRoomStage_Proper.Tier, 2);
}

TEST_F(StoreRoomTest, EveryUpgradeChecksItsOwnLimitBeforeItSpends) {
    // Set once and compared after three refused upgrades, so a charge by the level, time or
    // capacity upgrade would show.
    SetGold(BigInteger(1000000000000LL));
    SetStars(1000);
    StoreRoomPanel* p = OpenShop();
    ASSERT_NE(p, nullptr);
    auto room = Room(0);

    SetRoomLevel(0, 100);
    p->ShowUI();
    EXPECT_EQ(Look("UpRoom_Nbtn"), "maxLv");
    // Calling the method goes round the button's look, so the upgrade itself has to refuse.
    EXPECT_FALSE(p->UpRoomEvent()) << "a direct press at level 100";
    EXPECT_EQ(room->roomLevel, 100);

    const int maxTime = ShoppingTime_DataGetter::GetDataByID(room->id).MaxLevel;
    room->CurTimeLv = maxTime;
    p->ShowUI();
    EXPECT_EQ(Look("TimeUp_Nbtn"), "maxLv");
    EXPECT_FALSE(p->UpRoomTime());

    // There is no ShowUI after this write: the capacity upgrade has to judge the record as it is
    // now, not as last drawn.
    room->customersLv = StoreAreaBasic_DataGetter::GetDataByID(room->id).MaxCapacity;
    EXPECT_FALSE(p->UpCustomersNum());
    EXPECT_EQ(Gold(), BigInteger(1000000000000LL)) << "nothing was paid for nothing";

    // Below the room level the next capacity tier asks.
    SetRoomLevel(0, 10);
    // Capacity is below its maximum and gold is ample, so the refusal comes from room level 10
    // being under 20.
    room->customersLv = 2;
    EXPECT_FALSE(p->UpCustomersNum()) << "tier 3 asks room level 20";
    EXPECT_EQ(room->customersLv, 2);
}

// The first case starts at level 3 with the prices of levels 3, 4, 5 and 6, so it ends at 7 with
// an empty purse. The second has more gold than it can use and must stop at 100 after three
// upgrades.
TEST_F(StoreRoomTest, HoldingTheLevelButtonRepeatsUntilTheGoldOrTheLevelsRunOut) {
    struct Case {
        int startLevel;
        int affordable;  // upgrades the gold pays for (-1: plenty)
        int expectLevel;
    };
    for (Case c : {Case{3, 4, 7}, Case{97, -1, 100}}) {
        SCOPED_TRACE(c.startLevel);
        // Enough stars that a stage gate cannot end the repeats early.
        SetStars(1000);
        SetRoomLevel(0, c.startLevel);
        auto room = Room(0);
        // Exactly the price of `affordable` upgrades in a row.
        BigInteger purse(0);
        {
            // The prices are added up on a copy, so the real room keeps its starting level. The
            // fixture has erased the tech discount, so the plain price is the price paid.
            Vantor::ClassRoomSave probe = *room;
            for (int k = 0; k < c.affordable; ++k) {
                purse += probe.upRoomGold;
                ++probe.roomLevel;
                // The price follows the level, so it is recomputed after each step; otherwise the
                // first price would be added four times. With -1 the loop does not run at all.
                Mgr().ComputUpRoomGold(probe);
            }
        }
        const BigInteger start = c.affordable < 0 ? BigInteger(1000000000000000LL) : purse;
        SetGold(start);
        ASSERT_NE(OpenShop(), nullptr);
        engine::LogCapture log;
        // The hold has to last long enough for four repeats, and to go on after the last
        // affordable one, where an unchecked repeat would overspend.
        Run("hold StoreRoomPanel UpRoom_Nbtn 6");
        EXPECT_EQ(room->roomLevel, c.expectLevel);
        EXPECT_GE(Gold(), BigInteger(0));
        if (c.affordable >= 0) {
            EXPECT_EQ(Gold(), BigInteger(0)) << "every upgrade the gold paid for was bought";
        }
        EXPECT_FALSE(log.Contains("金币少于0"));
        Vantor::UIMgr::Inst()->HideUI<StoreRoomPanel>();
    }
}

// With a top of 20 the milestones lie at 5, 10, 15 and 20. A call pays at most one of those
// reached and marks it, so at level 15 the first call pays one star and the four calls after it
// pay two more.
TEST_F(StoreRoomTest, OneServiceTimeMilestoneIsPaidPerUpgradeAndEachOnlyOnce) {
    struct Case {
        int level;
        std::vector<bool> flags;  // empty: the record has none yet
        int stars;                // paid by this upgrade
        int later;                // paid by the upgrades that follow at the same level
    };
    const Case cases[] = {
        {4, {}, 0, 0},                            // below a quarter of 20
        {5, {}, 1, 0},                            // a quarter
        {15, {}, 1, 2},                           // three reached at once: one now, one on each next upgrade
        {20, {true, true, true, false}, 1, 0},    // the last one, at the top
        {20, {true, true, true, true}, 0, 0},     // all paid before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Levels and flags change on a copy of the room's record, but the stars go to the player's
        // real total, which is why it is set to 0 each time.
        Vantor::ClassRoomSave save = *Room(0);
        save.CurTimeLv = c.level;
        // A record without flags is a different state from one whose flags are all false, so the
        // optional is emptied here.
        if (c.flags.empty()) save.upTimeAddStar.reset();
        else save.upTimeAddStar = c.flags;
        SetStars(0);
        EXPECT_EQ(StoreRoomPanel::GrantTimeMilestones(save, 20, 1), c.stars);
        EXPECT_EQ(Stars(), c.stars);
        // The call creates the flags even when it pays nothing, as at level 4.
        ASSERT_TRUE(save.upTimeAddStar.has_value());
        int later = 0;
        // Four more calls, one for each milestone, are enough to bring out everything still owed
        // and any double payment.
        for (int i = 0; i < 4; ++i) later += StoreRoomPanel::GrantTimeMilestones(save, 20, 1);
        EXPECT_EQ(later, c.later) << "each milestone is paid once";
    }
    // Levelled from 1 to the top one step at a time, every milestone is paid, at 5, 10, 15, 20.
    Vantor::ClassRoomSave save = *Room(0);
    save.upTimeAddStar.reset();
    std::vector<int> paidAt;
    // Starts at 2, the first level an upgrade from level 1 can reach.
    for (int level = 2; level <= 20; ++level) {
        save.CurTimeLv = level;
        if (StoreRoomPanel::GrantTimeMilestones(save, 20, 1) > 0) paidAt.push_back(level);
    }
    EXPECT_EQ(paidAt, (std::vector<int>{5, 10, 15, 20}));
}

TEST_F(StoreRoomTest, TappingAShopOpensItsPanelAndAShopNotBuiltShowsNothing) {
    const auto* tap = TapHandlers::Find("ShopRoom");
    ASSERT_NE(tap, nullptr);
    engine::GameObject* first = engine::World::Get().Find("ShopRoom0");
    ASSERT_NE(first, nullptr);
    tap->handler(first->transform());
    Run("wait 0.1");
    ASSERT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<StoreRoomPanel>());
    EXPECT_EQ(TextOf("Level_Text"), "Lv." + std::to_string(Room(0)->roomLevel));
    Vantor::UIMgr::Inst()->HideUI<StoreRoomPanel>();
    // Capture begins after the first tap, so the message can only come from the tap on the shop
    // that is not built.
    engine::LogCapture log;
    tap->handler(engine::World::Get().Find("ShopRoom9")->transform());
    EXPECT_TRUE(log.Contains("当前升级的商店不存在9"));
}

TEST_F(StoreRoomTest, ManagerControlsNeedASecondShopAndAssigningKeepsTheFirstManager) {
    StoreRoomPanel* p = OpenShop();
    ASSERT_NE(p, nullptr);
    // Reads the widget's own switch and ignores its parents, since the panel turns these controls
    // on and off one by one.
    auto visible = [](const char* w) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreRoomPanel", w);
        return go && go->activeSelf();
    };
    // The hidden state can only be checked while the second shop is missing; a save that already
    // has it goes straight to the visible checks.
    if (!Mgr().GetShopRoomData_toIndex(1, 1)) {
        EXPECT_FALSE(visible("ClickWorker_btn"));
        EXPECT_FALSE(visible("workerHide_btn"));
        Mgr().UnlockShopRoomSave(1, -1);
    }
    p->ShowUI();
    EXPECT_TRUE(visible("ClickWorker_btn"));
    EXPECT_TRUE(visible("workerHide_btn"));

    auto room = Room(0);
    // A loose record that is never added to the player's managers; the room takes over its id, 2.
    Vantor::WorkerSave two(2, 1, 1);
    // Id 0 means the shop has no manager, so the first assignment goes through.
    room->shopMgrId = 0;
    p->ShowUI();
    p->ChangeWorker(two);
    EXPECT_EQ(room->shopMgrId, 2);
    room->shopMgrId = 1;
    p->ShowUI();
    p->ChangeWorker(two);
    EXPECT_EQ(room->shopMgrId, 1) << "a room run by manager 1 keeps it";
}

TEST_F(StoreRoomTest, AShopNoManagerBelongsToOffersNoManagerControls) {
    if (!Mgr().GetShopRoomData_toIndex(1, 1)) Mgr().UnlockShopRoomSave(1, -1);
    StoreRoomPanel* p = OpenShop();
    ASSERT_NE(p, nullptr);
    auto visible = [](const char* w) {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreRoomPanel", w);
        return go && go->activeSelf();
    };
    // The button must be visible first, or finding it hidden later would not show that the changed
    // shop id is the reason.
    ASSERT_TRUE(visible("ClickWorker_btn"));
    auto room = Room(0);
    // The next lines change the live record, so the real id is kept and put back at the end.
    const int id = room->id;
    room->id = 99;  // no manager row names this shop
    room->shopMgrId = 0;
    p->ShowUI();
    EXPECT_FALSE(visible("ClickWorker_btn")) << "no button that would open another shop's manager";
    EXPECT_FALSE(visible("workerAutoShow"));
    room->id = id;
}

}  // namespace
