// The tech tree: node states, prices in their currency, the star gates and the top level.
#include "support/BootedGame.h"
#include "support/ProcessState.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "framework/ui/ComButton.h"
#include "framework/ui/UIMgr.h"
#include "player/ChapterData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/AllTables.h"
#include "ui/hud/tech/MallSkillPanel.h"

namespace {

// Drives the tech tree on a booted game: a test sets the saved skill levels and the balances,
// opens the panel, presses a node and compares node state, level and money. The panel computes its
// node states when it is filled, so data changed while it is open needs InitFruit before a node's
// look is checked again. Skill levels, jewels, gold and stars live in the player data manager,
// which the helpers write to directly.
class TechTest : public test_support::BootedGame {
protected:
    void SetUp() override {
        BootedGame::SetUp();
        if (HasFatalFailure()) return;
        Run("wait 10");
        // With no saved skills the tree starts from its first node, whatever the booted save
        // holds.
        Mgr()->GetTechSkillSave()->skillList.clear();
    }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    // SetJewel takes a change, not a total: holding 40 and wanting 25 passes -15. Stars are
    // overwritten outright, on the current chapter's record.
    static void Give(int64_t jewels, int stars) {
        Mgr()->SetJewel(jewels - Mgr()->GetJewel(), false);
        Mgr()->GetChapterData(Mgr()->GetGameChaperId())->mallStar = stars;
    }
    // The press's answer is not looked at here, so callers assert that the pointer is not null
    // before using it.
    MallSkillPanel* Open() {
        Run("press MainMenuPanel Science_btn");
        return Vantor::UIMgr::Inst()->GetUIByAllUIDic<MallSkillPanel>();
    }
};

}  // namespace

TEST_F(TechTest, NodesUnlockInOrderAndChargeTheirPrice) {
    Give(25, 0);
    MallSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    ASSERT_GE(p->skillItemList.size(), 2u);
    EXPECT_EQ(p->skillItemList[0].isUnlock, FruitState::F_WaitUnlock);
    EXPECT_EQ(p->skillItemList[1].isUnlock, FruitState::F_NotUnlock);
    EXPECT_FALSE(p->skillItemList[1].GreenBtn_Btn->gameObject()->activeSelf()) << "a node behind a locked one has no button";
    EXPECT_FALSE(p->skillItemList[1].Press()) << "nor can it be bought";
    const engine::BigInteger gold = Mgr()->GetCurGold(-1);
    Run("press MallSkillPanel GreenBtn_Btn");  // the first node's button
    EXPECT_EQ(Mgr()->GetTechSkillLv(0), 1);
    EXPECT_EQ(Mgr()->GetJewel(), 5) << "node 0 costs 20 jewels";
    EXPECT_EQ(Mgr()->GetCurGold(-1), gold) << "and no gold";
    EXPECT_EQ(p->skillItemList[0].isUnlock, FruitState::F_Unlock);
    // 25 - 20 leaves 5 jewels and the chapter has 0 stars, so node 1 stays locked on both counts
    // even though node 0 is now open.
    EXPECT_EQ(p->skillItemList[1].isUnlock, FruitState::F_NotUnlock) << "node 1 needs 30 jewels and 4 stars";
}

TEST_F(TechTest, UpgradesNeedThisChaptersStarsAndStopAtTheTop) {
    // Node 0 is saved at level 2 before the panel opens, so the panel is filled from that level.
    Mgr()->GetTechSkillSave()->skillList.emplace_back(0, 2);
    Give(100, 5);
    MallSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->skillItemList[0].Press()) << "level 2 asks 6 stars of this chapter";
    EXPECT_EQ(Mgr()->GetJewel(), 100);
    // The panel is not refilled here: the press itself has to read the new star count.
    Give(100, 6);
    EXPECT_TRUE(p->skillItemList[0].Press());
    EXPECT_EQ(Mgr()->GetTechSkillLv(0), 3);
    EXPECT_EQ(Mgr()->GetJewel(), 65) << "the level 2 row's 35 jewels";
    Mgr()->GetTechSkillSave()->skillList = {{0, 10}};
    // Far more jewels and stars than the earlier level asked for, so that the refusal comes from
    // the level and not from a shortage.
    Give(100000, 1000);
    p->InitFruit();
    EXPECT_FALSE(p->skillItemList[0].Press()) << "the top level buys nothing";
    EXPECT_FALSE(p->skillItemList[0].GreenBtn_Btn->gameObject()->activeSelf()) << "the maximum sign replaces the button";
    const std::string shown = Run("show MallSkillPanel");
    EXPECT_NE(shown.find("MAX"), std::string::npos) << shown;
}

// A node priced in gold (currency type 1) is offered, shown and charged in gold: its look, the
// HUD's red dot and the press all read the same currency, so the press never takes gems the look
// did not ask for. (The shipped tree prices every unlock in gems; the row is changed here.)
TEST_F(TechTest, ANodePricedInGoldIsOfferedAndChargedInGold) {
    // The getter hands out a reference to the shared table row, so edits made here are seen by the
    // panel and would carry over to later tests in this process.
    auto& row = const_cast<MallSkill_PropertyBase&>(MallSkill_DataGetter::GetDataByIndex(0));
    const MallSkill_PropertyBase kept = row;
    // The destructor puts the row back on every way out of the test, including the early return of
    // a failed ASSERT. The copy has to be taken before the first edit below.
    struct Restore {
        MallSkill_PropertyBase& row;
        MallSkill_PropertyBase kept;
        ~Restore() { row = kept; }
    } restore{row, kept};
    row.UnlockCurrencyType = 1;
    row.UnlockResourceCost = 500;
    Give(1000, 0);
    Mgr()->SetGold(engine::BigInteger(400) - Mgr()->GetCurGold(-1), false, -1);
    MallSkillPanel* p = Open();
    ASSERT_NE(p, nullptr);
    // The node costs 500 gold and the player holds 400, so the 1000 gems must not count towards
    // it.
    EXPECT_EQ(p->skillItemList[0].isUnlock, FruitState::F_NotUnlock) << "1000 gems do not pay a gold price";
    EXPECT_EQ(p->skillItemList[0].GreenBtn_Btn->imgState, ImgState::gray);
    EXPECT_FALSE(p->skillItemList[0].Press());
    EXPECT_EQ(Mgr()->GetJewel(), 1000);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(400));
    // This adds 200 to the 400 held. The resulting 600 covers the price, and the purchase leaves
    // 600 - 500 = 100.
    Mgr()->SetGold(engine::BigInteger(200), false, -1);
    p->InitFruit();
    EXPECT_EQ(p->skillItemList[0].isUnlock, FruitState::F_WaitUnlock);
    EXPECT_TRUE(p->skillItemList[0].Press());
    EXPECT_EQ(Mgr()->GetTechSkillLv(0), 1);
    EXPECT_EQ(Mgr()->GetCurGold(-1), engine::BigInteger(100)) << "the gold price taken";
    EXPECT_EQ(Mgr()->GetJewel(), 1000) << "and no gems";
}
