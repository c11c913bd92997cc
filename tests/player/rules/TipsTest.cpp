// The tips facade over the panel manager: effects, toasts, banner, unlock tip, quest shimmer.
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "framework/ui/UIMgr.h"
#include "mall/events/TaskManager.h"
#include "player/TipsMgr.h"
#include "tests/player/rules/RulesEnv.h"
#include "tests/support/ShippedPanels.h"
#include "ui/RegisterScreens.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/TipsPanel.h"

using namespace Vantor;

namespace {

class TipsTest : public rules_test::RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        // The loader is static state of UIMgr, so it is cleared before the two panels are
        // registered and again in TearDown. Otherwise one test's loader would carry over into the
        // next.
        UIMgr::SetPanelLoader(nullptr);
        test_support::UseShippedPanel("TipsPanel");
        test_support::UseShippedPanel("GetResEffPanel");
    }
    void TearDown() override {
        UIMgr::SetPanelLoader(nullptr);
        RulesTest::TearDown();
    }
    static TipsMgr* Tips() { return TipsMgr::Inst(); }
    static engine::ui::Image* NewImage(const std::string& name) {
        return engine::GameObject::Create(name, nullptr, true)->AddComponent<engine::ui::Image>();
    }
    // A hint object whose first child's image carries the shimmer material.
    static std::shared_ptr<engine::ui::Material> GiveHint() {
        engine::GameObject* hint = engine::GameObject::Create("TaskTips", nullptr, true);
        auto* img = engine::GameObject::Create("light", hint->transform(), true)->AddComponent<engine::ui::Image>();
        auto mat = std::make_shared<engine::ui::Material>(nullptr);
        // This assignment is what the missing-material test leaves out; the rest of its hint
        // object is built the same way.
        img->setMaterial(mat);
        Tips()->taskTipsUI = engine::Handle<engine::GameObject>(hint);
        // Handing the pointer back lets a test check by identity that one material moves between
        // images, not a copy of it.
        return mat;
    }
};

}  // namespace

TEST_F(TipsTest, AGainWithTheEffectFlagPlaysOneAmountAndFifteenIcons) {
    Mgr()->SetGold(engine::BigInteger(250), true, -1);
    GetResEffPanel* panel = Tips()->GetEffPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(UIMgr::Inst()->CheckUIisShow<GetResEffPanel>()) << "shown on first need";
    ASSERT_EQ(panel->effects.size(), 1u);
    EXPECT_EQ(panel->effects[0].id, RestId::gold);
    EXPECT_EQ(panel->effects[0].amount, engine::BigInteger(250));
    // The icon count is separate from the amount: 250 gold is recorded as a single effect of 250
    // with 15 icons, not as one effect per icon.
    EXPECT_EQ(panel->effects[0].icons, 15);
    // The same 250 without the flag adds no entry, so the three flagged gains after it land at
    // indexes 1 to 3 and the size is 1 + 3 = 4.
    Mgr()->SetGold(engine::BigInteger(250), false, -1);
    Mgr()->SetJewel(3, true);
    Mgr()->SetBook(engine::BigInteger(4), true);
    Mgr()->SetAdvExp(5, true);
    ASSERT_EQ(panel->effects.size(), 4u) << "no effect without the flag";
    EXPECT_EQ(panel->effects[1].id, RestId::jewel);
    EXPECT_EQ(panel->effects[2].id, RestId::book);
    EXPECT_EQ(panel->effects[3].id, RestId::advance);
    Tips()->SetResEff(RestId::balloon);
    EXPECT_TRUE(panel->effects.back().balloon);
    EXPECT_EQ(panel->effects.back().icons, 0);
}

TEST_F(TipsTest, ToastsBannerAndUnlockTip) {
    // The ignored type goes first: the exact one-element list checked after the plain call then
    // also proves that this text did not turn up late.
    Tips()->OpenTips(TipsType::Avatar, "nothing");
    TipsPanel* panel = Tips()->GetTipsPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->toasts.empty()) << "only CommonTips shows a toast";
    Tips()->OpenTips("Not enough gold");
    EXPECT_EQ(panel->toasts, (std::vector<std::string>{"Not enough gold"}));
    Tips()->Taskfinish();
    EXPECT_EQ(panel->taskFinishCount, 1);
    Tips()->ShowUnlockRoomTips(TagTypeName::ShopRoom, "icon_3", "Shoes", "Needs 10 stars");
    EXPECT_TRUE(panel->roomTip.iconShown);
    EXPECT_EQ(panel->roomTip.iconAtlas, "RoomIcon1");
    EXPECT_EQ(panel->roomTip.roomName, "Shoes");
    // Both calls write the same roomTip, so iconShown has to change from true to false here. A tip
    // that only ever switched the frame on would pass the first half and fail this one.
    Tips()->ShowUnlockRoomTips(TagTypeName::ToiletsRoom, "icon_wc", "Toilets", "Needs 20 stars");
    EXPECT_FALSE(panel->roomTip.iconShown) << "the icon frame is hidden for the toilets";
    EXPECT_EQ(panel->roomTip.tipsText, "Needs 20 stars");
}

TEST_F(TipsTest, OnlyOneImageShimmers) {
    auto mat = GiveHint();
    engine::ui::Image* a = NewImage("A");
    engine::ui::Image* b = NewImage("B");
    Tips()->SetTaskTipsUiPos(a);
    EXPECT_EQ(a->material(), mat);
    EXPECT_EQ(mat->GetFloat("duration"), 0.7f);
    // Nothing is hidden in between: moving the shimmer to B must itself take it off A.
    Tips()->SetTaskTipsUiPos(b);
    EXPECT_EQ(b->material(), mat);
    EXPECT_FALSE(a->hasOwnMaterial()) << "A got its default material back";
    // A quest type other than None is set first, so that the None checked below can only come from
    // the hide.
    TaskManager::taskTipsType = TaskType::gold;
    Tips()->HideTaskTipsUi();
    EXPECT_FALSE(b->hasOwnMaterial());
    EXPECT_EQ(TaskManager::taskTipsType, TaskType::None);
    EXPECT_FALSE(Tips()->taskTipsUI->activeSelf());
}

TEST_F(TipsTest, HidingBeforeAnyHintOnlyClearsTheQuestHint) {
    TaskManager::taskTipsType = TaskType::gold;
    // No hint object was given, so the handle is empty and the hide has to manage without one
    // while still resetting the quest type.
    Tips()->HideTaskTipsUi();
    EXPECT_EQ(TaskManager::taskTipsType, TaskType::None);
    EXPECT_FALSE(Tips()->taskTipsUI);
}

TEST_F(TipsTest, AMissingShimmerMaterialIsReported) {
    engine::GameObject* hint = engine::GameObject::Create("TaskTips", nullptr, true);
    engine::GameObject::Create("light", hint->transform(), true)->AddComponent<engine::ui::Image>();
    Tips()->taskTipsUI = engine::Handle<engine::GameObject>(hint);
    engine::ui::Image* a = NewImage("A");
    engine::LogCapture log;
    Tips()->SetTaskTipsUiPos(a);
    EXPECT_TRUE(log.Contains("未找到流光Shader"));
    EXPECT_FALSE(a->hasOwnMaterial());
    EXPECT_FALSE(Tips()->Custom_img);
}

TEST_F(TipsTest, HintObjectFollowsAScenePosition) {
    GiveHint();
    engine::GameObject* spot = engine::GameObject::Create("spot");
    spot->transform()->setPosition({3, 4, 5});
    // Switched off first, so the active check proves that the call shows the hint and not merely
    // that it was already on.
    Tips()->taskTipsUI->SetActive(false);
    Tips()->SetTaskTipsUiPos(spot->transform());
    EXPECT_TRUE(Tips()->taskTipsUI->activeSelf());
    EXPECT_EQ(Tips()->taskTipsUI->transform()->position(), (engine::Vector3{3, 4, 5}));
    Tips()->HideTaskTipsHand();
    EXPECT_FALSE(Tips()->taskTipsUI->activeSelf());
}
