// The overlay's looks from its shipped layout: nothing of it shows until a step asks, a hand on
// the right of the canvas is mirrored, the typing counts letters not bytes, the trigger layer's
// blocker takes over from the main one, and a lesson ending over a running main step keeps the
// overlay up.
#include "engine/core/Transform.h"
#include "tests/tutorial/TutorialEnv.h"

namespace tutorial_test {
namespace {

// Drives the shipped GameGuidePanel by direct calls and by presses on its widgets, then reads back
// which parts are active, what they say and which object a finger would meet. The fixture puts the
// step engine on the manager's object and shows the panel, so a test starts from an overlay that
// is up but empty. The first four tests work on the panel alone. The last two install small
// scripts in the engine and enter them through BeginTriggerGuide, so the panel and the engine are
// checked together.
class Overlay_ : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Guide()->gameObject()->AddComponent<GuideBegin>();
        UIMgr::Inst()->ShowUIByName("GameGuidePanel");
        panel = Overlay();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use panel
        // without a null check.
        ASSERT_NE(panel, nullptr);
    }
    // Reads the state in the hierarchy, so a path such as DialogBox1_obj/Girl_img counts as shown
    // only when its parents are on as well.
    static bool Active(const std::string& w) { return engine::ui::UiDriver::Look("GameGuidePanel", w).activeInHierarchy; }
    GameGuidePanel* panel = nullptr;
};

TEST_F(Overlay_, ShownEmptyItHidesEveryPartAndLetsTapsThrough) {
    for (const char* w : {"Bg_btn", "DialogBox1_obj", "Hand_obj", "TriggerGuide_obj", "UnlockArena_btn", "UpRoom_Nbtn",
                          "Tips_obj"})
        EXPECT_FALSE(Active(w)) << w;
    EXPECT_EQ(UIMgr::Inst()->GetUIByAllUIDic<GameGuidePanel>()->uiLevel, Vantor::UILevel::Guide);
    EXPECT_FALSE(panel->AlwaysDisplayed) << "a showing overlay holds queued lessons back";
}

TEST_F(Overlay_, AHandRightOfSixHundredIsMirroredAndOneLeftOfItIsNot) {
    engine::GameObject* right = engine::GameObject::Create("Right");
    engine::GameObject* left = engine::GameObject::Create("Left");
    auto* hand = UIMgr::Inst()->GetUIByAllUIDic<GameGuidePanel>()->transform()->Find("Hand_obj");
    ASSERT_NE(hand, nullptr);
    engine::Transform* parent = hand->parent();
    // The points are laid out in the space of the hand's parent and turned into world positions,
    // which is what the mirror rule is tested in: x = 650 lies past 600 and gives scale x -1, x =
    // 120 gives 1. The edge itself is not tried.
    right->transform()->setPosition(parent->TransformPoint({650, 200, 0}));
    left->transform()->setPosition(parent->TransformPoint({120, 200, 0}));
    panel->SetHandPos(right->transform());
    EXPECT_TRUE(Active("Hand_obj"));
    EXPECT_TRUE(Active("Bg_btn")) << "the hand comes with its blocker";
    EXPECT_EQ(hand->localScale().x, -1.f);
    // The hand is moved without being hidden first, so the scale must be set back to 1 and not
    // stay mirrored from the last target.
    panel->SetHandPos(left->transform());
    EXPECT_EQ(hand->localScale().x, 1.f);
    panel->SetHandPos(nullptr);
    EXPECT_FALSE(Active("Hand_obj"));
}

TEST_F(Overlay_, TheBlockerCoversOtherPanelsAndLetsOnlyTheHandThroughAndSaysSo) {
    test_support::UseShippedPanel("CustomerFlowPanel");
    UIMgr::Inst()->ShowUIByName("CustomerFlowPanel");
    engine::GameObject* close = engine::ui::UiDriver::FindWidget("CustomerFlowPanel", "Close_btn");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(GameGuidePanel::Covering(close), "") << "no blocker up yet";

    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->setPosition(panel->transform()->TransformPoint({0, 0, 0}));
    panel->SetHandPos(target->transform());
    panel->SetHandOnClickEvent([] {});
    // The notes take the target's name from this call: the object pointed at is called Target, yet
    // the console line must name Close_btn.
    panel->SetHandTargetName(false, "CustomerFlowPanel Close_btn");
    // Covering answers with a reason when a widget is blocked and with an empty string when it can
    // be pressed; the hand's own button must stay free.
    EXPECT_NE(GameGuidePanel::Covering(close).find("the tutorial's overlay covers it"), std::string::npos);
    EXPECT_EQ(GameGuidePanel::Covering(engine::ui::UiDriver::FindWidget("GameGuidePanel", "Hand_obj/Hand_btn")), "");
    const std::string notes = panel->ConsoleNotes();
    EXPECT_NE(notes.find("hand: points at CustomerFlowPanel Close_btn -> press GameGuidePanel Hand_btn"), std::string::npos)
        << notes;
    EXPECT_NE(notes.find("blocker: up; it lets through only Hand_btn"), std::string::npos) << notes;

    panel->SetHandPos(nullptr);
    panel->SetBgActive(false);
    EXPECT_EQ(GameGuidePanel::Covering(close), "") << "the blocker down lets the panel be pressed";
}

TEST_F(Overlay_, TypingShowsWholeLettersAndATapWhileTypingCompletesWithoutAdvancing) {
    int advanced = 0;
    // Each of these four letters takes three bytes in UTF-8, so a reveal counted in bytes would
    // show a broken piece of the first one after one tick.
    panel->SetGuideText("欢迎光临", [&] { ++advanced; }, 0, 1);
    EXPECT_TRUE(Active("DialogBox1_obj/Girl_img"));
    EXPECT_FALSE(Active("DialogBox1_obj/Other_img"));
    Frames(4);  // a little over 0.05 s: one letter
    EXPECT_EQ(panel->DialogText(false), "欢");
    // The first tap only fills in the rest of the text, so advanced stays 0; the second finds the
    // text complete and runs the callback once.
    Tap("Bg_btn");
    EXPECT_EQ(panel->DialogText(false), "欢迎光临");
    EXPECT_EQ(advanced, 0);
    Tap("Bg_btn");
    EXPECT_EQ(advanced, 1);
}

TEST_F(Overlay_, TheTriggerLayerDrawsOverTheMainLayerAndItsEndKeepsARunningMainStepUp) {
    panel->SetBgActive(true);
    // No main script runs here: the raised blocker and this flag stand in for a main step in
    // progress.
    Guide()->isBeginGuide = true;
    Mgr()->data->CurGameGuide = 5;
    // The script shows its line and never ends the lesson, so the test itself decides when
    // TriggerOver comes.
    Engine()->SetScript(GuideStep::theif, [](GuideBegin& e, int) {
        e.Panel()->SetGuideText_TrgGuide("!", nullptr, 2, 0);
        return GuideBegin::SubStep::Next;
    });
    panel->BeginTriggerGuide(GuideStep::theif, nullptr);
    EXPECT_TRUE(Active("TriggerGuide_obj/TriggerBg_btn"));
    EXPECT_TRUE(Active("TriggerGuide_obj/DialogBoxTrg1_obj/Other_img")) << "trigger portrait follows role[k]";
    // The main blocker is covered: a finger anywhere meets the trigger layer's blocker.
    EXPECT_EQ(TopAt({20, 20}), "TriggerBg_btn");
    // Near the opposite corner of the 720 by 1280 screen, so the layer's blocker has to span the
    // canvas and not just surround the dialog.
    EXPECT_EQ(TopAt({700, 1200}), "TriggerBg_btn");
    Engine()->TriggerOver();
    EXPECT_TRUE(OverlayShown()) << "the main step under the lesson stays";
    EXPECT_FALSE(Active("TriggerGuide_obj"));
    EXPECT_TRUE(Active("Bg_btn"));
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::theif));
}

TEST_F(Overlay_, BothUnlockBannersCompleteInOneRunAndAMissingMenuButtonDoesNotStopTheLesson) {
    int runs = 0;
    // Both scripts only count their runs, so the counter tells how often the engine entered a
    // lesson, whichever of the two it was.
    Engine()->SetScript(GuideStep::unlockCombat, [&runs](GuideBegin&, int) {
        ++runs;
        return GuideBegin::SubStep::Next;
    });
    Engine()->SetScript(GuideStep::unlockRanking, [&runs](GuideBegin&, int) {
        ++runs;
        return GuideBegin::SubStep::Next;
    });
    Mgr()->data->CurGameGuide = 5;
    panel->BeginTriggerGuide(GuideStep::unlockCombat, nullptr);
    ASSERT_EQ(runs, 1);
    panel->UnlockCombat();
    EXPECT_TRUE(Active("UnlockArena_btn"));
    EXPECT_EQ(engine::ui::UiDriver::ReadText("GameGuidePanel", "UnlockArena_btn/UnlockArena_Text"),
              LanguageMgr::GetTranstionStr(68, 23));
    EXPECT_EQ(engine::ui::UiDriver::ReadText("GameGuidePanel", "UnlockArena_btn/UnlockArena2_Text"),
              LanguageMgr::GetTranstionStr(68, 22));
    engine::LogCapture log;
    Tap("UnlockArena_btn");
    EXPECT_EQ(log.Count("unlock banner target 'MainMenuPanel/Combat_Btn' not found"), 1u);
    EXPECT_EQ(runs, 2) << "the lesson goes on";
    EXPECT_FALSE(Active("UnlockArena_btn"));
    EXPECT_EQ(panel->click, 2);

    // Starting the second lesson makes runs 3 and its banner's press makes it 4; a banner that
    // refused the press because click is already 2 would leave it at 3.
    panel->BeginTriggerGuide(GuideStep::unlockRanking, nullptr);
    panel->UnlockRanking();
    EXPECT_EQ(engine::ui::UiDriver::ReadText("GameGuidePanel", "UnlockArena_btn/UnlockArena_Text"),
              LanguageMgr::GetTranstionStr(68, 24));
    Tap("UnlockArena_btn");
    EXPECT_EQ(runs, 4) << "the second banner is let through from click 2";
}

}  // namespace
}  // namespace tutorial_test
