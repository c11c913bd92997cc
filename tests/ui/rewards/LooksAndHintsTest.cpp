// The purchase buttons' looks as the shipped layouts give them (orange, the maximum-level marker),
// the car park's locked-space markers after an upgrade, and the quest hint on the upgrade button
// of the view the active quest points at.
#include "RewardsFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/ui/ComButton.h"
#include "mall/events/TaskManager.h"
#include "player/MallEventRecords.h"
#include "player/TipsMgr.h"
#include "tables/ParkingLot1F.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "ui/rewards/flow/FlowRules.h"
#include "ui/rewards/flow/ParkingLotPanel.h"
#include "ui/rewards/quest/QuestPanel.h"

using engine::BigInteger;
using engine::GameObject;
using TessoraOPS::CustomerFlowPanel;
using TessoraOPS::ParkingLotPanel;
using TessoraOPS::ParkingLotPanelData;
using Vantor::TaskState;

namespace {

// Helpers for reading a panel's widgets and the quest hint. Obj and Btn look up a path below the
// panel's own transform; GiveHint hands TipsMgr a hint object, and Hinted reads back which image
// TipsMgr currently holds. GiveHint has to run before a panel is expected to show a hint.
class LooksTest : public rewards_test::RewardsTest {
protected:
    // Enough gold that the upgrade presses in these tests are not held up by their price.
    void Rich() { Mgr()->SetGold(BigInteger(1000000000000000LL), false, -1); }
    static GameObject* Obj(UIBase* panel, const std::string& path) {
        // A null panel and an unknown path both end in null, and Btn passes that on, so a test
        // asserts the button before using it.
        engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static ComButton* Btn(UIBase* panel, const std::string& path) {
        GameObject* o = Obj(panel, path);
        return o ? o->GetComponent<ComButton>() : nullptr;
    }
    // A quest-hint object whose first child carries the shimmer, as the shipped one does.
    static std::shared_ptr<engine::ui::Material> GiveHint() {
        GameObject* hint = GameObject::Create("TaskTips", nullptr, true);
        // The image sits on the child and not on the hint object itself, and it gets a material of
        // its own.
        auto* img = GameObject::Create("light", hint->transform(), true)->AddComponent<engine::ui::Image>();
        auto mat = std::make_shared<engine::ui::Material>(nullptr);
        img->setMaterial(mat);
        Vantor::TipsMgr::Inst()->taskTipsUI = engine::Handle<GameObject>(hint);
        return mat;
    }
    // Null when no button carries the hint; otherwise the tests compare it by address with the
    // expected button's image.
    static engine::ui::Image* Hinted() { return Vantor::TipsMgr::Inst()->Custom_img.get(); }
};

TEST_F(LooksTest, TheQuestButtonIsOrangeToClaimAndGivesWayToItsMarkerWhenAllAreDone) {
    struct Case {
        TaskState state;
        bool buttonShown;
        ImgState look;
    };
    const Case cases[] = {
        {TaskState::E_being, true, ImgState::green},
        {TaskState::E_UnReceive, true, ImgState::ornge},
        {TaskState::E_Over, false, ImgState::maxLv},
    };
    QuestPanel* p = Open<QuestPanel>();
    ASSERT_NE(p, nullptr);
    ComButton* go = Btn(p, "Go_Nbtn");
    ASSERT_NE(go, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        // The state is written straight into the save record behind the panel's back, so InitBtn
        // must run before the button is looked at.
        Mgr()->GetTaskData(-1)->state = static_cast<int>(c.state);
        p->InitBtn();
        EXPECT_EQ(go->imgState, c.look);
        // The object's own flag is read, not its visibility through its parents, so button and
        // marker are each judged alone.
        EXPECT_EQ(go->gameObject()->activeSelf(), c.buttonShown);
        EXPECT_EQ(Obj(p, "GoMax_obj")->activeSelf(), !c.buttonShown) << "the marker stands in the button's place";
        // The finished state has no sprite check, because the button is hidden then and the marker
        // takes over.
        if (c.look == ImgState::ornge) { EXPECT_EQ(go->image()->sprite.name, "btn_orange"); }
        if (c.look == ImgState::green) { EXPECT_EQ(go->image()->sprite.name, "btn_green"); }
    }
}

TEST_F(LooksTest, FlowAndParkingButtonsShowTheMarkerAtTheTopLevel) {
    Rich();
    auto flow = Mgr()->GetCustomerFlowSave(-1);
    auto park = Mgr()->GetParkingLotSave(-1);
    // Both records start at the lowest level used here, so that the first look is the one with an
    // upgrade still to buy.
    flow->lv = 1;
    park->Lv1F = 1;
    Mgr()->SetCurGuideRate(GuideStep::guideOver, -1);  // the first lesson picks speed-up 4 itself
    CustomerFlowPanel* f = Open<CustomerFlowPanel>();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Visible("CustomerFlowPanel", "Up_Nbtn"));
    EXPECT_FALSE(Visible("CustomerFlowPanel", "UpMax_obj"));
    EXPECT_EQ(Btn(f, "Tabs/tab1")->imgState, ImgState::ornge) << "the selected speed-up is highlighted";
    EXPECT_EQ(Btn(f, "Tabs/tab2")->imgState, ImgState::green);
    // The number of levels is also the top level, as levels count from 1. The record is changed
    // directly, hence the explicit RefreshFlow.
    flow->lv = FlowRules::FlowLevels();
    f->RefreshFlow();
    EXPECT_FALSE(Visible("CustomerFlowPanel", "Up_Nbtn"));
    EXPECT_TRUE(Visible("CustomerFlowPanel", "UpMax_obj"));
    Ui()->HideUI<CustomerFlowPanel>();

    // The flow level stays at its top from above, and the publicity view checked last depends on
    // that.
    park->Lv1F = FlowRules::ParkingLevels();
    // The data object chooses the view, so the panel is hidden and shown again with new data to
    // get from parking to publicity.
    Ui()->ShowUI<ParkingLotPanel>(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking));
    EXPECT_FALSE(Visible("ParkingLotPanel", "UpParking_Nbtn"));
    EXPECT_TRUE(Visible("ParkingLotPanel", "UpParkingMax_obj"));
    Ui()->HideUI<ParkingLotPanel>();
    Ui()->ShowUI<ParkingLotPanel>(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Publicity));
    EXPECT_FALSE(Visible("ParkingLotPanel", "UpFlow_Nbtn"));
    EXPECT_TRUE(Visible("ParkingLotPanel", "UpFlowMax_obj"));
}

// After each paid upgrade the pairs of upper spaces not yet open show their marker.
TEST_F(LooksTest, AParkingUpgradeReappliesTheLockedSpaceMarkers) {
    // The tab and its ten children are built before the panel is shown, and the vector keeps them
    // in child order, so markers[i] is child i.
    GameObject* tab = GameObject::Create("parkingLotLvTab", nullptr, true);
    std::vector<GameObject*> markers;
    for (int i = 0; i < 10; ++i) markers.push_back(GameObject::Create("lock" + std::to_string(i), tab->transform(), true));
    Rich();
    auto park = Mgr()->GetParkingLotSave(-1);
    park->Lv1F = 1;
    Ui()->ShowUI<ParkingLotPanel>(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking));
    // At most three upgrades are pressed, from level 1 to 4, or fewer if the table has fewer
    // levels.
    const int levels = std::min(FlowRules::ParkingLevels(), 4);
    for (int lv = 1; lv < levels; ++lv) {
        ASSERT_TRUE(Press("ParkingLotPanel", "UpParking_Nbtn")) << lv;
        // Fatal on purpose: the next round presumes this level was reached.
        ASSERT_EQ(park->Lv1F, lv + 1);
        // One marker stands for two upper spaces. With 6 spaces open the result is 3: markers 0 to
        // 2 are off and 3 to 9 are on. An odd count rounds down, so a half-opened pair keeps its
        // marker.
        const int open = park->parkingSpacNum_2F / 2;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(markers[i]->activeSelf(), i >= open) << "level " << lv + 1 << " marker " << i;
    }
}

TEST_F(LooksTest, TheQuestHintSitsOnTheUpgradeButtonOfTheViewItPointsAt) {
    struct Case {
        const char* what;
        TaskType hint;
        bool publicity;
        const char* button;  // the hinted button, or none
    };
    // Only a quest that matches the view gets a button. The other rows expect no hint at all, even
    // where the quest belongs to this panel's other view.
    const Case cases[] = {
        {"flow quest, publicity view", TaskType::UpCustomerFlow, true, "Publicity_obj/UpFlow_Nbtn"},
        {"car park quest, parking view", TaskType::parkingLot, false, "Parking_obj/UpParking_Nbtn"},
        {"car park quest, publicity view", TaskType::parkingLot, true, nullptr},
        {"flow quest, parking view", TaskType::UpCustomerFlow, false, nullptr},
        {"another quest", TaskType::gold, false, nullptr},
    };
    GiveHint();
    // The quest panel's go button names the panel the hint belongs to.
    Vantor::TaskManager::taskTipsByteStr = "ParkingLotPanel";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again in each round, because a show that does not match resets it to None.
        Vantor::TaskManager::taskTipsType = c.hint;
        Ui()->ShowUI<ParkingLotPanel>(std::make_shared<ParkingLotPanelData>(c.publicity ? ParkingLotPanelData::View::Publicity : ParkingLotPanelData::View::Parking));
        auto* p = Ui()->GetUIByAllUIDic<ParkingLotPanel>();
        ASSERT_NE(p, nullptr);
        if (c.button) {
            EXPECT_EQ(Hinted(), Btn(p, c.button)->image());
        } else {
            EXPECT_EQ(Hinted(), nullptr);
            // A show without a match also uses the request up, so the hint cannot appear on a
            // later show by itself.
            EXPECT_EQ(Vantor::TaskManager::taskTipsType, TaskType::None);
        }
        Ui()->HideUI<ParkingLotPanel>();
        EXPECT_EQ(Hinted(), nullptr) << "hiding the panel takes the hint away";
    }
    // The upgrade the hint asks for takes it away; so does the flow panel's own upgrade.
    Rich();
    // The last row left the type at None, so it must be asked for anew; the panel name is still
    // the parking one.
    Vantor::TaskManager::taskTipsType = TaskType::parkingLot;
    Ui()->ShowUI<ParkingLotPanel>(std::make_shared<ParkingLotPanelData>(ParkingLotPanelData::View::Parking));
    // Proves the hint is there first; otherwise the null check after the press would pass without
    // showing anything.
    ASSERT_NE(Hinted(), nullptr);
    EXPECT_TRUE(Press("ParkingLotPanel", "UpParking_Nbtn"));
    EXPECT_EQ(Hinted(), nullptr);
    Ui()->HideUI<ParkingLotPanel>();
    Vantor::TaskManager::taskTipsType = TaskType::UpCustomerFlow;
    // For the other panel both the type and the panel name have to change, and both before it
    // opens.
    Vantor::TaskManager::taskTipsByteStr = "CustomerFlowPanel";
    CustomerFlowPanel* f = Open<CustomerFlowPanel>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Hinted(), Btn(f, "Up_Nbtn")->image());
    EXPECT_TRUE(Press("CustomerFlowPanel", "Up_Nbtn"));
    EXPECT_EQ(Hinted(), nullptr);
}

}  // namespace
