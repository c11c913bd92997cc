// The shop room panel's side list (the room's manager cards), the card itself, the developer
// switch of the lists' second header, the toilets' staff buttons in the second mall and the
// atlases the screens read.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include "debug/InputTestMgr.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerRecords.h"
#include "RoomsFixture.h"
#include "support/Shell.h"
#include "tables/Worker.h"
#include "tables/WorkerLevel.h"
#include "tables/WorkerSkill.h"
#include "ui/rooms/FacilityPanel.h"
#include "ui/rooms/RoomsSprites.h"
#include "ui/rooms/RoomsUi.h"
#include "ui/rooms/StoreRoomPanel.h"
#include "ui/rooms/WorkerTab.h"

namespace {

using rooms_test::RoomsFixture;

class StaffListTest : public RoomsFixture {
protected:
    StoreRoomPanel* OpenShop(int index) { return Open<StoreRoomPanel>(std::make_shared<StoreRoomPanelData>(index)); }
    static void Facilities() {
        if (!Mgr().GetCanteenRoomData(-1)) Mgr().UnlockCanteenRoom(-1);
        if (!Mgr().GetWcData(-1)) Mgr().UnlockWcSave(-1);
    }
    static bool Active(const std::string& panel, const std::string& widget) {
        engine::GameObject* g = engine::ui::UiDriver::FindWidget(panel, widget);
        return g && g->activeInHierarchy();
    }
};

TEST_F(StaffListTest, TheShopsListShowsItsOwnedManagersCardAndTheCardAssignsIt) {
    auto room = Room(0);
    ASSERT_TRUE(room);
    room->shopMgrId = 0;
    StoreRoomPanel* p = OpenShop(0);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->classRoomRightPanel.IsShown()) << "the list waits for its button";
    Run("press StoreRoomPanel WorkerList_btn");
    ASSERT_TRUE(p->classRoomRightPanel.IsShown());
    EXPECT_FALSE(p->classRoomRightPanel.workerTab[0].IsShown()) << "no manager of this shop is owned yet";
    EXPECT_EQ(RoomsUi::GetText(p->classRoomRightPanel.shopName_Text), RoomsUi::Lang(p->ShopRoomBasic_Proper.OutletNameID));

    // The shop's own manager (its home room is this shop) joins; the list follows at once.
    const Worker_PropertyBase* home = nullptr;
    for (const auto& w : Worker_DataGetter::GetArray())
        if (w.roomId1 == room->id) home = &w;
    ASSERT_NE(home, nullptr);
    Mgr().AddWorker(home->ID, 1, -1);
    auto save = Mgr().GetWorkerSave(home->ID);
    ASSERT_TRUE(save);
    save->stageLv = 2;
    save->skillLv = {2, 3, 0, 0};
    // Hiring puts the manager into its home shop; the shop is without a manager again here, as
    // a shop whose manager moved on.
    EXPECT_EQ(room->shopMgrId, home->ID);
    room->shopMgrId = 0;
    p->ShowUI();
    WorkerTab& card = p->classRoomRightPanel.workerTab[0];
    ASSERT_TRUE(card.IsShown());
    EXPECT_FALSE(p->classRoomRightPanel.workerTab[1].IsShown());
    EXPECT_EQ(RoomsUi::GetText(card.name_text), RoomsUi::Lang(home->Name));
    EXPECT_EQ(RoomsUi::GetText(card.Wokerlv_text), "Lv." + std::to_string(save->lv));
    ASSERT_EQ(card.star_arr.size(), static_cast<size_t>(WorkerTab::kStars));
    for (int i = 0; i < WorkerTab::kStars; ++i) EXPECT_EQ(RoomsUi::Shown(card.star_arr[static_cast<size_t>(i)]), i < 2) << i;
    // Only learned skills show, with their level.
    EXPECT_TRUE(RoomsUi::Shown(card.skills[0].button));
    EXPECT_EQ(RoomsUi::GetText(card.skills[0].lv), "LV.3");
    EXPECT_FALSE(RoomsUi::Shown(card.skills[1].button));
    EXPECT_FALSE(RoomsUi::Shown(card.skills[2].button));
    EXPECT_TRUE(RoomsUi::Shown(card.wokering_obj)) << "its record names its shop";

    // Its button gives the shop this manager; the card now shows the manager at work there.
    Run("press StoreRoomPanel classRoomRightPanel/workerTab0/btn");
    EXPECT_EQ(room->shopMgrId, home->ID);
    EXPECT_TRUE(Recorded("ShopRoomMgr.ChangeShopCol 0"));
    // The name button closes the list and the panel refreshes.
    Run(std::string("press StoreRoomPanel classRoomRightPanel/") + (RoomsUi::RoomUiPlan2() ? "plan2_obj/shopName3_btn" : "plan1_obj/shopName_btn"));
    EXPECT_FALSE(p->classRoomRightPanel.IsShown());
}

TEST_F(StaffListTest, TheCardsTipsShowTheSkillAskedForAndTheDefaultSkillsText) {
    Mgr().AddWorker(1, 1, -1);
    auto save = Mgr().GetWorkerSave(1);
    ASSERT_TRUE(save);
    save->skillLv = {1, 1, 1, 1};
    StoreRoomPanel* p = OpenShop(0);
    ASSERT_NE(p, nullptr);
    p->ShowWorkerList();
    WorkerTab& card = p->classRoomRightPanel.workerTab[0];
    ASSERT_TRUE(card.IsShown());
    card.ShowSkillDecTips(3);
    EXPECT_FALSE(RoomsUi::Shown(card.skills[0].tip));
    EXPECT_TRUE(RoomsUi::Shown(card.skills[1].tip)) << "skill 3 is the second slot";
    EXPECT_FALSE(RoomsUi::Shown(card.skills[2].tip));
    const auto& skill = WorkerSkill_DataGetter::GetDataByID(card.workerLevel_proper.Skill3ID);
    EXPECT_EQ(RoomsUi::GetText(card.skills[1].tipName), RoomsUi::Lang(skill.name));
    EXPECT_FALSE(RoomsUi::GetText(card.skills[1].tipDesc).empty());
    card.ShowSkillDecTips(5);  // no such slot: nothing changes
    EXPECT_TRUE(RoomsUi::Shown(card.skills[1].tip));

    card.ShowDefaultSkillDecTips(1);
    EXPECT_TRUE(RoomsUi::Shown(card.tips_obj));
    EXPECT_EQ(RoomsUi::GetText(card.tips_text), LanguageMgr::GetTranstionStr(44, 8));
    Run("wait 3");
    EXPECT_FALSE(RoomsUi::Shown(card.tips_obj)) << "the tip hides by itself";
}

// The switch is read when a panel is made (once per mall), so each case sets it before the
// first show.
TEST_F(StaffListTest, PlayersSeeTheListsFirstHeader) {
    InputTestMgr::Inst()->roomUiPlan2 = false;
    Facilities();
    StoreRoomPanel* p = OpenShop(0);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(RoomsUi::Shown(p->classRoomRightPanel.plan1_obj));
    EXPECT_FALSE(RoomsUi::Shown(p->classRoomRightPanel.plan2_obj));
    ASSERT_NE(Open<ToiletsPanel>(), nullptr);
    EXPECT_TRUE(Active("ToiletsPanel", "plan1_obj"));
    EXPECT_FALSE(Active("ToiletsPanel", "plan2_obj"));
}

TEST_F(StaffListTest, TheDeveloperSwitchPicksTheListsSecondHeader) {
    InputTestMgr::Inst()->roomUiPlan2 = true;
    Facilities();
    StoreRoomPanel* p = OpenShop(0);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(RoomsUi::Shown(p->classRoomRightPanel.plan1_obj));
    EXPECT_TRUE(RoomsUi::Shown(p->classRoomRightPanel.plan2_obj));
    ASSERT_NE(Open<ToiletsPanel>(), nullptr);
    EXPECT_FALSE(Active("ToiletsPanel", "plan1_obj"));
    EXPECT_TRUE(Active("ToiletsPanel", "plan2_obj"));
    FoodCourtPanel* food = Open<FoodCourtPanel>();
    ASSERT_NE(food, nullptr);
    EXPECT_TRUE(RoomsUi::Shown(food->classRoomRightPanel.plan2_obj)) << "the side list's header too";
    InputTestMgr::Inst()->roomUiPlan2 = false;
}

TEST(RoomsAtlases, TheShippedAtlasesAreWhatTheirGeneratorWritesFromTheTables) {
    int status = 0;
    const std::string out =
        test_support::Shell("python3 \"" + std::string(IDLEMALL_SOURCE_DIR) + "/tools/gen_atlases.py\" --check 2>&1", status);
    EXPECT_EQ(status, 0) << out;
}

TEST_F(StaffListTest, EverySpriteTheScreensReadIsShipped) {
    const auto missing = RoomsSprites::ValidateDataFolder((std::string(IDLEMALL_BINARY_DIR) + "/data"));
    EXPECT_TRUE(missing.empty()) << missing.front();
    // The reads resolve: a stage picture and a staff picture are real sprites.
    EXPECT_FALSE(RoomsSprites::Read().empty());
    StoreRoomPanel* p = OpenShop(0);
    ASSERT_NE(p, nullptr);
    engine::GameObject* icon = engine::ui::UiDriver::FindWidget("StoreRoomPanel", "icon_img");
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetComponent<engine::ui::Image>()->sprite) << "the stage picture loads";
}

}  // namespace

namespace {

// The second mall's toilets: their staff buttons are the second group, slot k on button k + 2,
// and they stay where the layout puts them.
TEST_F(StaffListTest, InTheSecondMallTheToiletsUseTheSecondButtonGroup) {
    SetGold(engine::BigInteger(2000000000000LL));
    SetStars(150);
    Run("press MainMenuPanel Map_btn");
    Run("press ChapterMapPanel Unlock_Btn");
    Run("wait 12");
    ASSERT_EQ(Mgr().GetGameChaperId(), 2) << Run("status");
    ASSERT_NE(Run("status").find("scene Chapter_2"), std::string::npos) << Run("status");
    // The second mall's introduction comes first: its lines are tapped through.
    for (int i = 0; i < 10 && Run("panels").find("GameGuidePanel") != std::string::npos; ++i) {
        Run("press GameGuidePanel Bg_btn");
        Run("wait 1");
    }
    ASSERT_EQ(Run("panels").find("GameGuidePanel"), std::string::npos);
    if (!Mgr().GetWcData(-1)) Mgr().UnlockWcSave(-1);
    SetGold(engine::BigInteger(1000000000000000LL));
    ToiletsPanel* p = Open<ToiletsPanel>();
    ASSERT_NE(p, nullptr);
    const std::string g1 = "AutoShow_workerUiParent/salesGroup1", g2 = "AutoShow_workerUiParent/salesGroup2";
    EXPECT_FALSE(Active("ToiletsPanel", g1));
    EXPECT_TRUE(Active("ToiletsPanel", g2));
    EXPECT_EQ(p->sales_SceneBtn[2].index, 0);
    EXPECT_EQ(p->sales_SceneBtn[3].index, 1);
    for (int k = 2; k < FacilityPanelBase::kSalesButtons; ++k) {
        EXPECT_FALSE(p->sales_SceneBtn[k].follows) << k;
        EXPECT_EQ(p->sales_SceneBtn[k].roomType, RoomType::Wc);
    }
    // A new record has one attendant: slot 0 hired, slot 1 the next to hire.
    EXPECT_EQ(RoomsUi::GetText(p->sales_SceneBtn[2].lv_text), "Lv.1");
    EXPECT_EQ(RoomsUi::LookName(p->sales_SceneBtn[2].Com_Btn), "ornge");
    EXPECT_TRUE(RoomsUi::Shown(p->sales_SceneBtn[3].waitUnlock_obj));
    EXPECT_EQ(RoomsUi::LookName(p->sales_SceneBtn[3].Com_Btn), "green");

    // The buttons keep their places while the panel is open.
    auto* rt = dynamic_cast<engine::RectTransform*>(p->sales_SceneBtn[3].root->transform());
    ASSERT_NE(rt, nullptr);
    const engine::Vector2 before = rt->anchoredPosition();
    Run("wait 1");
    EXPECT_EQ(rt->anchoredPosition().x, before.x);
    EXPECT_EQ(rt->anchoredPosition().y, before.y);

    // The second button opens slot 1 and hires there.
    Run("press ToiletsPanel " + g2 + "/sales_SceneBtn3");
    ASSERT_TRUE(p->workerPanel.IsShown());
    EXPECT_EQ(p->workerPanel.index, 1);
    const size_t staff = Mgr().GetWcData(-1)->cashierLv.size();
    Run("press ToiletsPanel workerPanel/up_Nbtn");
    EXPECT_EQ(Mgr().GetWcData(-1)->cashierLv.size(), staff + 1);
    EXPECT_EQ(RoomsUi::GetText(p->sales_SceneBtn[3].lv_text), "Lv.1") << "the scene button shows the new attendant";
}

}  // namespace
