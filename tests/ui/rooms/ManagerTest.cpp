// The manager screens: unlocking for gold (free for the first manager), levelling for gold
// bricks up to the stage's cap, advancing for jewels, the top; the manager list's order and
// indicators; and the skill value texts.
#include <gtest/gtest.h>

#include "battle/IBattleMainPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "ui/IScreens.h"
#include "framework/ui/ComButton.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "tests/ui/rooms/RoomsFixture.h"
#include "ui/rooms/GetWorkerSkillSign.h"
#include "ui/rooms/StoreManagerInfoPanel.h"
#include "ui/rooms/WorkerPanel.h"
#include "battle/Battle_MgrLayout_Item.h"

namespace {

using engine::BigInteger;
using rooms_test::RoomsFixture;

// Sets gold, bricks, jewels and manager records directly in the shared player data, opens a panel
// through the panel manager, then calls its handlers or presses its button and compares the
// record, the purse and the button's look. These writes go past the panel, so a test that changes
// data under an open panel calls ShowUI or RefreshItem before it reads the screen again. The look
// helpers find widgets by name, so the panel has to be opened first. The skill text test at the
// end needs no booted game.
class ManagerTest : public RoomsFixture {
protected:
    // The manager's id and the callback travel to the panel in one data record. Tests count the
    // callback's runs to see that the opener is told of a change exactly once.
    StoreManagerInfoPanel* OpenManager(int id, std::function<void()> after = nullptr) {
        return Open<StoreManagerInfoPanel>(std::make_shared<WorkerInfoPanelData>(id, std::move(after)));
    }
    static void SetBooks(const BigInteger& b) { Mgr().data->book = b; }
    // Answers "none" when the button cannot be found, so a missing widget shows up as a failed
    // comparison.
    static std::string UpLook() {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreManagerInfoPanel", "Up_NBtn");
        return go ? ComButton::StateName(go->GetComponent<ComButton>()->imgState) : "none";
    }
    // The sprite of the price picture the level button shows: the brick's or the jewel's, never both.
    static std::string UpPicture() {
        // Names are joined with "+", so if both pictures were active the result would be
        // "book_s+gem_s" and match neither expected name.
        std::string shown;
        for (const char* icon : {"Up_NBtn/gold_obj", "Up_NBtn/jewel1_obj"}) {
            engine::GameObject* go = engine::ui::UiDriver::FindWidget("StoreManagerInfoPanel", icon);
            // A picture under a hidden parent is not on screen, so the whole chain of parents must
            // be active for it to count.
            auto* img = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::Image>() : nullptr;
            if (img && img->sprite) shown += (shown.empty() ? "" : "+") + img->sprite.name;
        }
        return shown;
    }
};

// Each pass starts one gold below the price. Manager 1 is hired all the same and the purse stays
// at price - 1; manager 2 is refused, then hired with exactly the price, which leaves 0.
TEST_F(ManagerTest, AManagerNotOwnedIsUnlockedForItsGoldAndTheFirstIsFree) {
    struct Case {
        int id;
        bool free;
    };
    for (Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.id);
        // Drops the managers left by the booted game or the previous pass, so the panel opens on
        // one that is not owned and shows a preview record.
        Mgr().GetAllWorkerSave(-1).clear();
        const BigInteger price = Worker_DataGetter::GetDataByID(c.id).unlockJewel[0];
        SetGold(price - BigInteger(1));
        int reports = 0;
        StoreManagerInfoPanel* p = OpenManager(c.id, [&reports] { ++reports; });
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->owned);
        EXPECT_EQ(p->workerSave->lv, 1) << "a preview at level 1";
        p->UnlockByGold();
        if (!c.free) {
            EXPECT_FALSE(Mgr().GetWorkerSave(c.id)) << "one gold short";
            EXPECT_EQ(reports, 0);
            SetGold(price);
            // The panel is closed and opened again with the new purse. The refused try reported
            // nothing, so the one report expected below belongs to this second try.
            Vantor::UIMgr::Inst()->HideUI<StoreManagerInfoPanel>();
            p = OpenManager(c.id, [&reports] { ++reports; });
            p->UnlockByGold();
        }
        ASSERT_TRUE(Mgr().GetWorkerSave(c.id));
        EXPECT_EQ(reports, 1) << "the opener hears of the change";
        EXPECT_EQ(Gold(), c.free ? price - BigInteger(1) : BigInteger(0));
        Vantor::UIMgr::Inst()->HideUI<StoreManagerInfoPanel>();
    }
}

TEST_F(ManagerTest, LevelsCostBricksUpToTheCapThenAnAdvanceCostsJewelsAndTheTopBuysNothing) {
    Mgr().AddWorker(2, 1, -1);
    // This is the saved record itself, not a copy: levels bought in the panel show up here, and
    // values written here are what the panel reads.
    auto w = Mgr().GetWorkerSave(2);
    ASSERT_TRUE(w);
    const auto& row = Worker_DataGetter::GetDataByID(2);
    SetBooks(BigInteger(1000000));
    int reports = 0;
    StoreManagerInfoPanel* p = OpenManager(2, [&reports] { ++reports; });
    ASSERT_NE(p, nullptr);
    // Copied before the press, so the bricks spent are compared with the price that stood when the
    // button was used.
    const BigInteger need = w->upNeedBook;
    EXPECT_EQ(UpLook(), "green");
    EXPECT_EQ(UpPicture(), "book_s") << "a level costs bricks";
    p->UpdateWorker();
    EXPECT_EQ(w->lv, 2);
    EXPECT_EQ(Mgr().data->book, BigInteger(1000000) - need);
    EXPECT_EQ(reports, 1);

    // At the stage's cap the button advances, for the stage row's jewels.
    w->lv = w->stageLv * row.advNeedLv;
    // Stage rows count from 0: a manager at stage 1 reads row 0, whose jewels pay for the step to
    // stage 2.
    const int jewels = WorkerLevel_DataGetter::GetDataBySameID(2, w->stageLv - 1).UpProm2;
    SetJewels(jewels - 1);
    p->ShowUI();
    EXPECT_EQ(UpLook(), "gray");
    EXPECT_EQ(UpPicture(), "gem_s") << "an advance costs jewels";
    // Plenty of bricks remain from the first level-up, so a refused advance that fell back to an
    // ordinary level would show as a drop here.
    const BigInteger books = Mgr().data->book;
    p->UpdateWorker();
    EXPECT_EQ(w->stageLv, 1) << "one jewel short";
    EXPECT_EQ(Mgr().data->book, books) << "and no bricks taken instead";
    SetJewels(jewels);
    p->ShowUI();
    EXPECT_EQ(UpLook(), "ornge");
    p->UpdateWorker();
    EXPECT_EQ(w->stageLv, 2);
    EXPECT_EQ(Mgr().GetJewel(), 0);

    // Stage and level both go to their highest values, and jewels are plentiful, so only the top
    // itself can stop the purchase.
    w->stageLv = row.maxLevel;
    w->lv = row.maxLevel * row.advNeedLv;
    SetJewels(1000000);
    p->ShowUI();
    EXPECT_EQ(UpLook(), "maxLv");
    p->UpdateWorker();
    EXPECT_EQ(w->lv, row.maxLevel * row.advNeedLv);
    EXPECT_EQ(Mgr().GetJewel(), 1000000);
}

TEST_F(ManagerTest, TheSkillTipLooksOnlyThroughTheManagersOwnStages) {
    const auto& w = Worker_DataGetter::GetDataByID(1);
    // Skill 2 of manager 1 is first learned at its second stage.
    const WorkerLevel_PropertyBase* first = StoreManagerInfoPanel::FirstStageAbove(w, 2, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->id, 1);
    EXPECT_EQ(first->level, 2);
    // Nothing beyond the last stage's level: no row of another manager stands in.
    EXPECT_EQ(StoreManagerInfoPanel::FirstStageAbove(w, 2, 1000), nullptr);
    // Works on a copy because the row is shared table data. With one stage left, the search must
    // stop before the stage 2 row that answered the first call.
    Worker_PropertyBase shortened = w;
    shortened.maxLevel = 1;
    EXPECT_EQ(StoreManagerInfoPanel::FirstStageAbove(shortened, 2, 0), nullptr) << "a one-stage manager has no later stage";
}

TEST_F(ManagerTest, TheListPutsHiredManagersFirstByValueThenWaitingThenLocked) {
    Mgr().GetAllWorkerSave(-1).clear();
    if (!Mgr().GetShopRoomData_toIndex(1, 1)) Mgr().UnlockShopRoomSave(1, -1);
    ASSERT_GE(Mgr().GetAllShopRoomData(1).size(), 2u);
    Mgr().AddWorker(3, 1, -1);
    Mgr().AddWorker(5, 1, -1);
    // Manager 3 worth more than manager 5.
    auto three = Mgr().GetWorkerSave(3);
    auto five = Mgr().GetWorkerSave(5);
    // All values go up by the same 1000, which the test takes off again later to restore the
    // record.
    for (auto& v : three->valueNum) v += 1000;
    WorkerPanel* list = Open<WorkerPanel>();
    ASSERT_NE(list, nullptr);
    const std::vector<int> order = list->ShownOrder();
    ASSERT_GE(order.size(), 4u);
    EXPECT_EQ(order[0], 3);
    EXPECT_EQ(order[1], 5);
    // Managers 1 and 2 have their shops built: waiting, before every manager whose shop is not.
    EXPECT_EQ(order[2], 1);
    EXPECT_EQ(order[3], 2);
    // Row takes a manager's id, not a place in the list: place 3 holds the waiting manager 2,
    // while Row(3) is the hired manager 3.
    EXPECT_EQ(list->Row(1)->_unlockState, unlockState::_waitUnlock);
    EXPECT_EQ(list->Row(4)->_unlockState, unlockState::_lock);
    EXPECT_EQ(list->Row(3)->_unlockState, unlockState::_unlock);

    // Equal values keep table order.
    for (auto& v : three->valueNum) v -= 1000;
    // Number and factor are both copied, so the two records tie whichever of them the order draws
    // on.
    five->valueNum = three->valueNum;
    five->valueFac = three->valueFac;
    list->RefreshItem();
    EXPECT_EQ(list->ShownOrder()[0], 3);
    EXPECT_EQ(list->ShownOrder()[1], 5);

    // The level-up mark, once bricks are there; none at the top.
    SetBooks(BigInteger(1000000000));
    list->RefreshItem();
    Run("wait 0.1");
    EXPECT_TRUE(list->Row(3)->CanUpLevel());
    // Only the stage is raised. The level stays where it was and the bricks are still there, yet
    // both marks must go out.
    three->stageLv = Worker_DataGetter::GetDataByID(3).maxLevel;
    list->RefreshItem();
    Run("wait 0.1");
    EXPECT_FALSE(list->Row(3)->CanUpLevel());
    EXPECT_FALSE(list->Row(3)->CanUpStar());
}

TEST_F(ManagerTest, OpenedByNameFromTheBattleScreenItReportsEveryChangeToIt) {
    // Stands in for the battle screen. It says that it exists and is shown, so a caller that asks
    // first still goes on to report; only the level-up call is counted.
    struct Battle : IBattleMainPanel {
        int levelUps = 0;
        bool Exists() override { return true; }
        bool IsShow() override { return true; }
        void FlashOfflineProgress(float) override {}
        void FlashJoinState() override {}
        void ShowJoinCountDown(bool) override {}
        void FlashJoinCountDown() override {}
        void FlashLevelInfo() override {}
        bool IsBossRequestUnmet() override { return false; }
        void OnMgrLevelUp() override { ++levelUps; }
    } battle;
    Vantor::Served<IBattleMainPanel>::Install(&battle);
    Mgr().AddWorker(2, 1, -1);
    SetBooks(BigInteger(1000000));
    // The record a main-screen card's tap opens it with.
    Vantor::Served<IScreens>::Get().ShowUI("StoreManagerInfoPanel", Battle_MgrLayout_Item::ManagerInfo(2));
    auto* p = Vantor::UIMgr::Inst()->GetUIByAllUIDic<StoreManagerInfoPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->mPanelData->id, 2);
    Run("press StoreManagerInfoPanel Up_NBtn");
    EXPECT_EQ(Mgr().GetWorkerSave(2)->lv, 2);
    EXPECT_EQ(battle.levelUps, 1);
    // The service holds a pointer to a local object, so it must be taken out before that object
    // goes out of scope.
    Vantor::Served<IBattleMainPanel>::Install(nullptr);
}

TEST(GetWorkerSkillSignTest, TextsBySkill) {
    struct Case {
        int id;
        float v;
        std::string text, text2;
    };
    // Skill 2's value is a fraction and is multiplied by 100; the other percent skills are already
    // in percent. Skills 3 and 4 get a minus in the second text, and ids without a unit show the
    // bare number. 0.125 is exact in binary, so 12.5 is a true tie, and plain rounding up would
    // give 13.
    const Case cases[] = {
        {1, 5, "5%", "+5%"},
        {2, 0.125f, "+12%", "+12%"},  // 12.5 goes to the even 12
        {2, 0.135f, "+14%", "+14%"},
        {3, 15, "15%", "-15%"},
        {4, 2.5f, "2.5%", "-2.5%"},
        {8, 10, "10%", "+10%"},
        {0, 3, "3", "3"},
        {11, 3, "3", "3"},
        {-1, 0.5f, "0.5", "0.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GetWorkerSkillSign::SetSkillText(c.id, c.v), c.text);
        EXPECT_EQ(GetWorkerSkillSign::SetSkillText2(c.id, c.v), c.text2);
    }
}

}  // namespace
