// The battle screens from their shipped layouts over the packed tables: chances and their
// refill, the countdown's correction, the offline reward's caps, the victory's level and
// rewards, the quit notice's pause, the level path, the drag-swap reach and the screens' pictures.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <set>

#include "battle/BattleArt.h"
#include "battle/BattleOfflinePanels.h"
#include "battle/BattleResultPanels.h"
#include "battle/BattleState.h"
#include "battle/BattleTables.h"
#include "battle/Battle_Fight_Panel.h"
#include "battle/Battle_Main_Panel.h"
#include "battle/Battle_MgrLayout_Item.h"
#include "battle/Battle_TeamUp_Panel.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIMgrLoader.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResourceCatalog.h"
#include "player/BattleRecords.h"
#include "player/PlayerRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/BattleLevel.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/ShippedPanels.h"
#include "ui/mall/TipsPanel.h"

namespace {

using Vantor::UIMgr;
namespace ui = engine::ui;

// Each test edits the save's battle fields directly, shows panels through UIMgr, presses widgets
// by name through UiDriver and then reads the same save back. Fields such as joinCount and
// totalLevel are derived from others, so a test that changes battleCountTime, battleMap or
// battleLevel has to have them recomputed before it relies on them.
class BattleScreens : public player_test::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // The shipped tables and UI root, release rules (five chances at most).
        engine::Application::SetDataPath((std::string(IDLEMALL_BINARY_DIR) + "/data"));
        engine::Application::SetScreenSize(1080, 1920);
        Vantor::GameConfig::ForceModel(Vantor::GameModel::Release);
        // The panel loader is shared by the whole process, so an earlier one is dropped before
        // UIMgrLoader sets up; the shipped layouts are registered only after that.
        UIMgr::SetPanelLoader(nullptr);
        UIMgrLoader::Init();
        for (const char* p : {"Battle_Main_Panel", "Battle_TeamUp_Panel", "Battle_Fight_Panel", "Battle_Success_Panel",
                              "Battle_Fail_Panel", "Battle_BuyBattle_Panel", "Battle_Offline_Panel", "Battle_Notice_Panel"})
            test_support::UseShippedPanel(p);
        NewPlayer();
        // GlobalMethod works on its own playerData pointer, so it is set to the new player's data
        // before the two derivations below. SetJoinCount works out the chances from
        // battleCountTime, and SetTotalLevel works out the running level number from map and
        // level.
        GM()->playerData = Mgr()->data;
        GM()->SetJoinCount();
        GM()->SetTotalLevel();
        // UiDriver finds panels through this lister. It asks UIMgr afresh on each call, so panels
        // shown or hidden later in a test are seen.
        ui::UiDriver::SetPanelLister([] { return UIMgr::Inst()->ShownPanelObjects(); });
        period = GM()->BattleChancePeriod();
    }
    void TearDown() override {
        // The loader is cleared before the base class tears down, so that the next test does not
        // inherit this fixture's panels.
        UIMgr::SetPanelLoader(nullptr);
        PlayerTest::TearDown();
    }
    static GlobalMethod* GM() { return GlobalMethod::Inst(); }
    // A reference into the live save, not a copy: writing through it changes what the panels read.
    static BattleData& B() { return *battle::Data(); }
    // Time passes only through these steps, each of the same fixed length, so waits do not depend
    // on the machine's speed; 60 steps make one second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    // Managers 1..n hired and put in the team in order.
    void Team(int n) {
        // Manager ids count from 1 and team slots from 0, so manager 3 lands in slot 2. The team
        // has five slots, so n must not exceed 5; Team(3) leaves slots 3 and 4 empty. The save is
        // written directly, so call this before showing the panel that draws the team.
        for (int id = 1; id <= n; ++id) {
            Mgr()->AddWorker(id, 1, 1);
            B().mgrList[static_cast<size_t>(id - 1)]->mgrID = id;
            B().mgrList[static_cast<size_t>(id - 1)]->used = true;
        }
    }
    // Null means the panel is not on show now, even if UIMgr still holds its object. Comparing the
    // result with nullptr is how the tests check that a panel has closed.
    template <class T>
    static T* Shown() {
        return UIMgr::Inst()->CheckUIIsShow<T>() ? UIMgr::Inst()->GetUIByAllUIDic<T>() : nullptr;
    }
    // Seconds of budget that make one battle chance; SetUp replaces the 600 with the game's own
    // value.
    int period = 600;
};

TEST_F(BattleScreens, RefillEndsFullSpendingNeverGoesBelowZeroAndTheGemsPriceIsTen) {
    // The budget is kept as time, one period per chance. Three periods plus a refill of five would
    // make eight, but both the count and the time stop at five.
    B().battleCountTime = 3 * period;
    GM()->SetJoinCount();
    battle::AddBattleChances();
    EXPECT_EQ(B().joinCount, 5) << "five, not eight";
    EXPECT_EQ(B().battleCountTime, 5 * period);
    // One second short of a whole period counts as no chance. Spending then would take the time
    // below zero, so it has to stop at 0 and drop the remainder.
    B().battleCountTime = period - 1;
    GM()->SetJoinCount();
    battle::ReduceJoinCount();
    EXPECT_EQ(B().joinCount, 0);
    EXPECT_EQ(B().battleCountTime, 0);

    Mgr()->data->storeDataSave->buyAdsFree = true;  // the gems path shows
    // SetJewel adds its first argument to the balance, so passing 9 minus the present amount
    // leaves exactly 9. The SetJewel(1) further down brings it to 10, the price.
    Mgr()->SetJewel(9 - Mgr()->GetJewel(), false);
    UIMgr::Inst()->ShowUI<Battle_BuyBattle_Panel>();
    EXPECT_EQ(ui::UiDriver::Press("Battle_BuyBattle_Panel", "Diamond_btn"), ui::PressResult::Pressed);
    EXPECT_EQ(Mgr()->GetJewel(), 9);
    EXPECT_EQ(B().joinCount, 0) << "9 gems buy nothing";
    EXPECT_FALSE(ui::UiDriver::Look("Battle_BuyBattle_Panel", "WatchAD_btn").activeInHierarchy);
    Mgr()->SetJewel(1, false);
    ASSERT_EQ(ui::UiDriver::Press("Battle_BuyBattle_Panel", "Diamond_btn"), ui::PressResult::Pressed);
    EXPECT_EQ(Mgr()->GetJewel(), 0);
    EXPECT_EQ(B().joinCount, 5);
    // Closing is not instant; a second of frames lets the panel finish hiding before the check.
    Frames(60);
    EXPECT_EQ(Shown<Battle_BuyBattle_Panel>(), nullptr);
}

TEST_F(BattleScreens, CountdownToTheNextChanceAndADisagreeingCountIsRecountedNotWiped) {
    // With a period of 600 the budget is 2000: three chances and 200 seconds towards the fourth,
    // so 400 seconds are left. The formula agrees: 3000 - 2000 - 600 = 400, the last term being
    // the fifth chance's own period.
    B().battleCountTime = 3 * period + period / 3;
    B().joinCount = 3;
    EXPECT_EQ(battle::JoinCountdownSeconds(), 5 * period - B().battleCountTime - 1 * period);
    B().battleCountTime = 5 * period;
    EXPECT_EQ(battle::JoinCountdownSeconds(), -1) << "a full budget counts nothing";
    // One chance saved but a budget of three and a bit: the count follows the budget (the
    // chances are not wiped).
    B().battleCountTime = 3 * period + 10;
    // The saved count of 1 contradicts the budget of three periods and 10 seconds. Asking for the
    // countdown also repairs the count, so this call writes to the save; the budget itself must
    // stay untouched.
    B().joinCount = 1;
    EXPECT_EQ(battle::JoinCountdownSeconds(), period - 10);
    EXPECT_EQ(B().joinCount, 3);
    EXPECT_EQ(B().battleCountTime, 3 * period + 10);
    // The colour changes between 2 and 3 chances: 2 and below are red, 3 and above green.
    EXPECT_EQ(battle::JoinCountText(2), "<color=#F62E2E>2</color>/5");
    EXPECT_EQ(battle::JoinCountText(3), "<color=#29BE52>3</color>/5");
    EXPECT_EQ(battle::JoinCountText(0), "<color=#F62E2E>0</color>/5");
}

TEST_F(BattleScreens, OfflineRewardStopsAtItsCapAndCollectingResetsTheTime) {
    GM()->totalLevel = 1;
    const float rate = BattleLevel_DataGetter::GetDataByID(1).OfflineTimeRate;
    const int reward = BattleLevel_DataGetter::GetDataByID(1).OfflineGoodID;
    B().battleOfflineTime = 3 * 3600;  // three hours away
    UIMgr::Inst()->ShowUI<Battle_Offline_Panel>();
    auto* panel = Shown<Battle_Offline_Panel>();
    ASSERT_NE(panel, nullptr);
    // The rate is per minute, so the capped 7200 seconds pay for 120 minutes, not the 180 that
    // were spent away. The rounding helper is the game's own, which keeps the two sides equal on
    // halves.
    EXPECT_EQ(panel->rewardAmount, battle::RoundToIntEven(7200 * rate / 60)) << "two hours' worth";
    EXPECT_EQ(ui::UiDriver::ReadText("Battle_Offline_Panel", "OfflineTime_Text").value_or(""),
              "2" + LanguageMgr::GetTranstionStr(1, 1) + "0" + LanguageMgr::GetTranstionStr(1, 2));
    const engine::BigInteger books = Mgr()->GetBook();
    // The checks below read the book balance, which only means something while the table's reward
    // for level 1 is good 2.
    ASSERT_EQ(reward, 2);
    ASSERT_EQ(ui::UiDriver::Press("Battle_Offline_Panel", "Sure_btn"), ui::PressResult::Pressed);
    EXPECT_EQ(Mgr()->GetBook(), books + engine::BigInteger(battle::RoundToIntEven(7200 * rate / 60)));
    EXPECT_EQ(B().battleOfflineTime, 0);
    EXPECT_TRUE(GM()->startCheckRedPoint);
    // With the administrator the cap is ten hours.
    Mgr()->data->storeDataSave->buyAdministrator = true;
    B().battleOfflineTime = 50000;
    // 50000 seconds is almost 14 hours, so the longer cap of 36000 is what shows here.
    EXPECT_EQ(battle::OfflineSeconds(), 36000);
    B().battleOfflineTime = 0;
    EXPECT_EQ(battle::OfflineAmount(rate), 0);
}

TEST_F(BattleScreens, VictorySpendsOneChanceAdvancesTheLevelAndPaysOnce) {
    // A map has 50 levels, so the running number is (map - 1) * 50 + level: map 1 level 50 is 50,
    // and map 2 level 1 is 51.
    B().battleMap = 1;
    B().battleLevel = 50;
    GM()->SetTotalLevel();
    const int chances = B().joinCount;
    const engine::BigInteger books = Mgr()->GetBook();
    // Showing the panel is what spends the chance and advances the level; the reward is paid only
    // when a button is pressed. The chances and books are therefore noted before this line.
    UIMgr::Inst()->ShowUI<Battle_Success_Panel>();
    EXPECT_EQ(B().joinCount, chances - 1);
    EXPECT_EQ(B().battleMap, 2);
    EXPECT_EQ(B().battleLevel, 1);
    EXPECT_EQ(GM()->totalLevel, 51);
    // The save already points at level 51 here, but the reward belongs to the level just won, so
    // row 50 is looked up by number.
    const BattleLevel_PropertyBase& won = BattleLevel_DataGetter::GetDataByID(50);
    ASSERT_EQ(won.Reward2ID, 2);
    ASSERT_EQ(ui::UiDriver::Press("Battle_Success_Panel", "Back_Btn"), ui::PressResult::Pressed);
    ui::UiDriver::Press("Battle_Success_Panel", "Back_Btn");  // a second tap while it closes
    EXPECT_EQ(Mgr()->GetBook(), books + engine::BigInteger(won.RewardAmount2));
    // The last level of the last map leads back to its first level.
    B().battleMap = 5;
    B().battleLevel = 50;
    // Called directly, this moves the level without showing a panel, spending a chance or paying a
    // reward. The result is (5 - 1) * 50 + 1 = 201.
    Battle_Success_Panel::AdvanceLevel();
    EXPECT_EQ(B().battleMap, 5);
    EXPECT_EQ(B().battleLevel, 1);
    EXPECT_EQ(GM()->totalLevel, 201);
}

TEST_F(BattleScreens, TheQuitNoticeHoldsTheFightAndSureSpendsOneChanceAndEndsIt) {
    Team(3);
    UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    Battle_Fight_Panel* fight = Shown<Battle_Fight_Panel>();
    ASSERT_NE(fight, nullptr);
    ASSERT_TRUE(fight->Running());
    ASSERT_EQ(ui::UiDriver::Press("Battle_Fight_Panel", "Pause_Btn"), ui::PressResult::Pressed);
    ASSERT_NE(Shown<Battle_Notice_Panel>(), nullptr);
    const int64_t sold = fight->fight.soldAmount;
    Frames(60 * 120);  // two minutes behind the notice
    // A held fight still counts as running; that it stands still shows in the sold amount, which
    // must not move.
    EXPECT_TRUE(fight->Running());
    EXPECT_EQ(fight->fight.soldAmount, sold);
    EXPECT_EQ(Shown<Battle_Success_Panel>(), nullptr);
    EXPECT_EQ(Shown<Battle_Fail_Panel>(), nullptr);
    // Cancel: the fight goes on and ends with a result.
    ASSERT_EQ(ui::UiDriver::Press("Battle_Notice_Panel", "Cancle_btn"), ui::PressResult::Pressed);
    Frames(60 * 120);
    EXPECT_FALSE(fight->Running());
    // Either result will do, since the test is about the fight going on after Cancel and not about
    // who wins.
    EXPECT_TRUE(Shown<Battle_Success_Panel>() || Shown<Battle_Fail_Panel>());
    UIMgr::Inst()->HideAllUI(true);
    Frames(60);

    // Quit through the notice: one chance, no result, nothing more when time passes.
    B().battleCountTime = 5 * period;
    GM()->SetJoinCount();
    UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    ASSERT_EQ(ui::UiDriver::Press("Battle_Fight_Panel", "Pause_Btn"), ui::PressResult::Pressed);
    ASSERT_EQ(ui::UiDriver::Press("Battle_Notice_Panel", "Sure_btn"), ui::PressResult::Pressed);
    // Two more minutes are stepped because a fight that was only hidden would finish in that time
    // and show a result or spend a second chance.
    Frames(60 * 120);
    EXPECT_EQ(B().joinCount, 4);
    EXPECT_EQ(Shown<Battle_Fight_Panel>(), nullptr);
    EXPECT_EQ(Shown<Battle_Success_Panel>(), nullptr);
    EXPECT_EQ(Shown<Battle_Fail_Panel>(), nullptr);
    // The pointer from the first showing is still used here: UIMgr shows the same panel object
    // again rather than a new one.
    EXPECT_FALSE(fight->Running());
}

TEST_F(BattleScreens, TheLevelPathLabelsNodesAcrossMaps) {
    UIMgr::Inst()->ShowUI<Battle_Main_Panel>();
    Battle_Main_Panel* main = Shown<Battle_Main_Panel>();
    ASSERT_NE(main, nullptr);
    // At the start of the path the first node is level 1-1, so node i shows level i + 1. Node 4 is
    // the boss of 1-5, and node 8 is locked and has no label.
    EXPECT_EQ(main->NodeLook(0), "1-1 normal");
    EXPECT_EQ(main->NodeLook(4), "1-5 boss");
    EXPECT_EQ(main->NodeLook(8), "(no label) lock");
    B().battleMap = 2;
    B().battleLevel = 1;
    main->FlashLevelInfo();
    // Further along, the current level sits at node 4 with four passed levels before it. Level 51
    // at node 4 puts 47 at node 0 and 55 at node 8, which is a boss level, hence "boss lock". Node
    // 3 is level 50, and it reads as passed rather than as a boss.
    EXPECT_EQ(main->NodeLook(0), "1-47 passed");
    EXPECT_EQ(main->NodeLook(3), "1-50 passed");
    EXPECT_EQ(main->NodeLook(4), "2-1 normal");
    EXPECT_EQ(main->NodeLook(7), "2-4 normal");
    EXPECT_EQ(main->NodeLook(8), "(no label) boss lock");
    B().battleMap = 1;
    B().battleLevel = 10;  // a boss level: the block shows
    main->FlashLevelInfo();
    EXPECT_TRUE(main->isBossLevel);
    EXPECT_EQ(main->bossRequestList.size(), 2u);
    EXPECT_TRUE(main->IsBossRequestUnmet()) << "an empty team meets no request";
    // A boss level asking one thing is met when that one request is.
    main->bossRequestList = {{1, 0}};
    EXPECT_FALSE(main->IsBossRequestUnmet());
    main->bossRequestList = {{1, 1}};
    EXPECT_TRUE(main->IsBossRequestUnmet());
}

TEST_F(BattleScreens, ADroppedSlotSwapsWithAFilledSlotWithin55UnitsElseSnapsBack) {
    Team(3);
    UIMgr::Inst()->ShowUI<Battle_Main_Panel>();
    Battle_Main_Panel* main = Shown<Battle_Main_Panel>();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(main->mgrItemList.size(), 5u);
    Battle_MgrLayout_Item* a = main->mgrItemList[0];
    Battle_MgrLayout_Item* b = main->mgrItemList[1];
    // The rest positions are noted first, because the drops below move the cards and a swap
    // exchanges their places.
    const engine::Vector2 restA = a->GetOrginPos(), restB = b->GetOrginPos();
    const struct {
        float dx;
        bool swaps;
    } cases[] = {{56, false}, {54.9f, true}};
    for (const auto& c : cases) {
        // Drop card 0 near card 1 (or near the empty slot 3, which never takes a drop).
        a->transform()->setLocalPosition({restB.x - c.dx, restB.y, 0});
        EXPECT_EQ(battle::FindDropTarget(main->mgrItemList, a) == 1, c.swaps) << c.dx;
    }
    Battle_MgrLayout_Item* empty = main->mgrItemList[3];
    a->transform()->setLocalPosition({empty->LocalPos().x, empty->LocalPos().y, 0});
    // The card lies exactly on slot 3, well within reach, so only the slot's being empty can
    // refuse the drop.
    main->OnMgrDrop(a);
    EXPECT_EQ(a->LocalPos().x, restA.x) << "an empty slot takes no drop: back to rest";
    EXPECT_EQ(B().mgrList[0]->mgrID, 1);
    // A finger's drag from card 0 onto card 1 swaps the managers in the team.
    ASSERT_EQ(ui::UiDriver::Drag("Battle_Main_Panel", "Mgr0", "Mgr1"), ui::PressResult::Pressed);
    EXPECT_EQ(B().mgrList[0]->mgrID, 2);
    EXPECT_EQ(B().mgrList[1]->mgrID, 1);
    // The card objects change places along with the managers: card 0 now rests where card 1 was,
    // while the team list stays ordered by slot.
    EXPECT_EQ(a->LocalPos().x, restB.x);
    EXPECT_EQ(b->LocalPos().x, restA.x);
}

TEST_F(BattleScreens, SpeedIsSavedAndTheSkipEndsTheFightAtOnce) {
    Team(3);
    UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    Battle_Fight_Panel* fight = Shown<Battle_Fight_Panel>();
    ASSERT_NE(fight, nullptr);
    // Without the administrator the skip is locked: its hint shows for 2 s of real time.
    ASSERT_EQ(ui::UiDriver::Press("Battle_Fight_Panel", "JumpOff_Btn"), ui::PressResult::Pressed);
    EXPECT_TRUE(ui::UiDriver::Look("Battle_Fight_Panel", "JumpOff_img").activeInHierarchy);
    // 130 frames are a little over 2 seconds, just enough for the hint to go away.
    Frames(130);
    EXPECT_FALSE(ui::UiDriver::Look("Battle_Fight_Panel", "JumpOff_img").activeInHierarchy);
    ASSERT_EQ(ui::UiDriver::Press("Battle_Fight_Panel", "Time2Off_Btn"), ui::PressResult::Pressed);
    EXPECT_TRUE(B().isTime2);
    EXPECT_EQ(fight->speed, 2);
    UIMgr::Inst()->HideAllUI(true);
    Frames(60);

    // With the administrator the skip is open and decides the fight now.
    Mgr()->data->storeDataSave->buyAdministrator = true;
    UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
    EXPECT_EQ(fight->speed, 2) << "the saved speed";
    Frames(150);
    ASSERT_TRUE(fight->Running());
    ASSERT_EQ(ui::UiDriver::Press("Battle_Fight_Panel", "JumpOn_Btn"), ui::PressResult::Pressed);
    EXPECT_FALSE(fight->Running());
    EXPECT_TRUE(fight->isJumped);
    EXPECT_EQ(Shown<Battle_Fight_Panel>(), nullptr);
    // Which result comes depends on the fight, so the two checks together demand exactly one
    // panel: success if everything was sold, otherwise failure.
    EXPECT_EQ(fight->fight.AllSold(), Shown<Battle_Success_Panel>() != nullptr);
    EXPECT_EQ(!fight->fight.AllSold(), Shown<Battle_Fail_Panel>() != nullptr);
}

TEST_F(BattleScreens, TheAdvertDoublePaysTwiceAtOnceForTheAdvertFree) {
    Mgr()->data->storeDataSave->buyAdsFree = true;
    const engine::BigInteger books = Mgr()->GetBook();
    UIMgr::Inst()->ShowUI<Battle_Success_Panel>();
    const BattleLevel_PropertyBase& won = BattleLevel_DataGetter::GetDataByID(1);
    ASSERT_EQ(won.Reward2ID, 2);
    // Owning the advert-free purchase lets the double reward pay on the press itself, with no
    // advert to wait for. Back afterwards must add nothing to it.
    ASSERT_EQ(ui::UiDriver::Press("Battle_Success_Panel", "Double_Btn"), ui::PressResult::Pressed);
    EXPECT_EQ(Mgr()->GetBook(), books + engine::BigInteger(2 * won.RewardAmount2));
    ui::UiDriver::Press("Battle_Success_Panel", "Back_Btn");
    EXPECT_EQ(Mgr()->GetBook(), books + engine::BigInteger(2 * won.RewardAmount2)) << "paid once";
}

TEST_F(BattleScreens, JoinNeedsAChanceAndAManager) {
    // The fixture does not register the tips panel, so the one test that reads a tip does it
    // itself.
    test_support::UseShippedPanel("TipsPanel");
    UIMgr::Inst()->ShowUI<Battle_Main_Panel>();
    // An empty team: the red join button (no power) gives a tip, not a fight.
    ASSERT_EQ(ui::UiDriver::Press("Battle_Main_Panel", "RedJoin_Btn"), ui::PressResult::Pressed);
    EXPECT_EQ(Shown<Battle_Fight_Panel>(), nullptr);
    TipsPanel* tips = UIMgr::Inst()->GetUIByAllUIDic<TipsPanel>();
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->toasts.back(), LanguageMgr::GetTranstionStr(74, 16));
    // No chance left: only the grey button, which offers the refill.
    B().battleCountTime = 0;
    GM()->SetJoinCount();
    // Changing the save does not redraw an open panel, so the join buttons are refreshed by hand.
    Shown<Battle_Main_Panel>()->FlashJoinState();
    EXPECT_FALSE(ui::UiDriver::Look("Battle_Main_Panel", "Join_Btn").activeInHierarchy);
    EXPECT_FALSE(ui::UiDriver::Look("Battle_Main_Panel", "RedJoin_Btn").activeInHierarchy);
    ASSERT_EQ(ui::UiDriver::Press("Battle_Main_Panel", "GreyJoin_Btn"), ui::PressResult::Pressed);
    EXPECT_NE(Shown<Battle_BuyBattle_Panel>(), nullptr);
    EXPECT_EQ(ui::UiDriver::ReadText("Battle_Main_Panel", "JoinCount_Text").value_or(""), "<color=#F62E2E>0</color>/5");
}

}  // namespace

// Every picture the battle screens show - main screen, team editor and fight, on the first map
// (0 in a new save) and the last, with a manager at stage 1 and one at its top stage - is loaded
// through the resource manager, declared in the catalog and shipped (it has a size).
TEST_F(BattleScreens, EveryPictureShownIsLoadedDeclaredAndShipped) {
    Team(3);
    const Worker_PropertyBase* top = battle::FindRow<Worker_DataGetter>(2);
    ASSERT_NE(top, nullptr);
    Mgr()->GetWorkerSave(2)->stageLv = top->maxLevel;
    // Recording starts before any panel is shown, so that the loads made while the panels are
    // built are captured.
    ResourceCatalog::Record(true);
    // Sprites are kept by value with the place they were seen, because the panels are hidden again
    // long before the checks run.
    std::vector<std::pair<std::string, ui::Sprite>> shown;
    auto look = [&](const std::string& where) {
        for (engine::GameObject* panel : UIMgr::Inst()->ShownPanelObjects())
            for (ui::Image* img : panel->GetComponentsInChildren<ui::Image>())
                if (img->sprite) shown.emplace_back(where + " " + panel->name(), img->sprite);
    };
    // Starts with the background name of each map visited and loses a name once a shown sprite
    // bears it; what is left at the end was never on show.
    std::set<std::string> levelBgs;
    for (int map : {0, BattleArt::kLastMap}) {
        B().battleMap = map;
        B().battleLevel = 10;  // a boss level: the boss requests show too
        const std::string where = "map " + std::to_string(map);
        UIMgr::Inst()->ShowUI<Battle_Main_Panel>();
        ASSERT_NE(Shown<Battle_Main_Panel>(), nullptr);
        look(where);
        UIMgr::Inst()->ShowUI<Battle_TeamUp_Panel>();
        look(where);
        // The main screen and team editor are closed completely before the fight, so the next look
        // sees only the fight's own pictures.
        UIMgr::Inst()->HideAllUI(true);
        Frames(60);
        UIMgr::Inst()->ShowUI<Battle_Fight_Panel>();
        ASSERT_NE(Shown<Battle_Fight_Panel>(), nullptr);
        Frames(30);
        look(where);
        UIMgr::Inst()->HideAllUI(true);
        Frames(60);
        levelBgs.insert(BattleArt::LevelBgName(map));
    }
    const auto loaded = ResourceCatalog::Loaded();
    ResourceCatalog::Record(false);
    const auto declared = ResourceCatalog::Read();
    std::set<std::string> atlases;
    for (const auto& [where, sprite] : shown) {
        // A loaded sprite carries its name only: the loads of that name tell its atlas.
        bool wasLoaded = false;
        for (const ResourceName& n : loaded) {
            if (n.kind != ResourceName::Kind::Sprite || n.asset != sprite.name) continue;
            wasLoaded = true;
            atlases.insert(n.bundle);
            EXPECT_NE(std::find(declared.begin(), declared.end(), n), declared.end()) << where << ": " << n.Text() << " is not declared";
        }
        levelBgs.erase(sprite.name);
        EXPECT_TRUE(wasLoaded) << where << ": " << sprite.name << " is shown without being loaded";
        EXPECT_GT(sprite.size.x, 0) << where << ": " << sprite.name << " is not shipped";
    }
    // Without this the checks above could pass with a whole group of pictures missing, since they
    // only judge the sprites that were seen.
    for (const char* atlas : {BattleArt::kBossAtlas, BattleArt::kGoodsAtlas, BattleArt::kSkillAtlas, BattleArt::kMgrAtlas, BattleArt::kBgAtlas})
        EXPECT_TRUE(atlases.count(atlas)) << "no picture of " << atlas << " was shown";
    // The message is built only when the check fails, that is when the set has an element, so
    // reading its first one is valid.
    EXPECT_TRUE(levelBgs.empty()) << "a map's level background was not shown: " << *levelBgs.begin();
}
