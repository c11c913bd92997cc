// The step engine on a small fake main script over the shipped overlay and GameGuide rows: dialog
// lines typed and advanced by taps (with their row pairs and portraits), a pointing hand that the
// blocker keeps to itself, a missing hand target that is reported and skipped, a fixed-step wait,
// a wait for a condition, a skipped step, and the chain of steps with its saved progress.
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/language/LanguageMgr.h"
#include "tests/tutorial/TutorialEnv.h"

namespace tutorial_test {
namespace {

using SubStep = GuideBegin::SubStep;

struct Fake {
    bool roomReady = false;
    int doorTaps = 0;
    int missingTaps = 0;
    int step4Starts = 0;
};

// Step 1: one line; two lines; a hand on a mall object then one on a panel that is not there; a
// wait; then it waits for the room before it ends. Step 2 ends at once; step 3 is skipped when
// the room is ready.
void InstallFake(Fake& f) {
    GuideBegin* g = GuideBegin::Inst();
    g->SetScript(GuideStep::FirstSigninGame, [&f](GuideBegin& e, int n) {
        auto p = e.guideProcess;
        auto again = [&e] { e.RunMain(); };
        GameGuidePanel* o = e.Panel();
        switch (n) {
            case 0:
            case 1:
                o->HideThisPanelAllUI();
                o->SetBgActive(true);
                p->OnInit();
                p->AddDialogBoxGuide(n == 0 ? 1 : 2);
                e.SetDialogBoxText(p, again);
                return SubStep::Next;
            case 2:
                o->HideThisPanelAllUI();
                o->SetBgActive(true);
                p->OnInit();
                p->AddHandGuide(GuideTargets::World("LookDoorPos"), [&f] { ++f.doorTaps; }, 0.5f, true);
                p->AddHandGuide(GuideTargets::Ui("StoreRoomPanel", "Up_btn"), [&f] { ++f.missingTaps; }, 0.5f, false);
                e.SetHandPosAndEvent(p, [&e, again] { e.AddWaitEvent(0.5f, again); });
                return SubStep::Next;
            default:
                if (!f.roomReady) {
                    e.AddWaitEvent(0.2f, again);
                    return SubStep::Hold;
                }
                e.GuideOver(GuideStep::FirstSigninGame);
                return SubStep::Ended;
        }
    });
    g->SetScript(GuideStep::upCashcheck, [](GuideBegin& e, int) {
        e.GuideOver(GuideStep::upCashcheck);
        return SubStep::Ended;
    });
    g->SetScript(GuideStep::UpdateShopRoom, [&f](GuideBegin& e, int n) {
        if (n == 0 && f.roomReady) {
            e.SendClick_1("2_6");
            e.GuideOver(GuideStep::UpdateShopRoom);
            return SubStep::Ended;
        }
        return SubStep::Hold;
    });
}

class StepEngine : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        engine::GameObject::Create("LookDoorPos");
        // The engine lives on the manager's object; its scripts are installed before the start.
        Guide()->gameObject()->AddComponent<GuideBegin>();
        // The fake chain stops at step 4: no script there.
        Engine()->SetScript(GuideStep::GuideTask, nullptr);
        InstallFake(fake);
    }
    static std::string Line(int group, int line) { return LanguageMgr::GetTranstionStr(group, line); }
    Fake fake;
};

TEST_F(StepEngine, DialogsTypeAdvanceOnTapsAndTakeTheRowsPairsInOrderAcrossSubSteps) {
    Guide()->OnInit();
    ASSERT_TRUE(OverlayShown());
    GameGuidePanel* o = Overlay();
    EXPECT_TRUE(Guide()->isBeginGuide);
    EXPECT_TRUE(o->IsTyping(false));
    EXPECT_EQ(Engine()->GuideDescCount, 1);

    Tap("Bg_btn");  // completes the typing only
    EXPECT_FALSE(o->IsTyping(false));
    ASSERT_FALSE(Line(104, 1).empty());
    EXPECT_EQ(o->DialogText(false), Line(104, 1));
    EXPECT_EQ(Engine()->GuideCount, 1) << "a tap while typing does not advance";
    EXPECT_EQ(Engine()->GuideDescCount, 1);

    Tap("Bg_btn");  // sub-step 1: pair 1, portrait from its own first line (role[0])
    EXPECT_EQ(Engine()->GuideDescCount, 3);
    EXPECT_EQ(o->Speaker(false), 1);
    Frames(60 * 5);
    EXPECT_EQ(o->DialogText(false), Line(104, 2)) << "typed out in time";
    Tap("Bg_btn");  // second line of the sub-step: pair 2, role[1]
    EXPECT_EQ(Engine()->GuideDescCount, 5);
    EXPECT_EQ(o->Speaker(false), 2);
    TapThrough();
    EXPECT_EQ(Engine()->GuideCount, 3) << "the hand sequence's sub-step has run";
}

TEST_F(StepEngine, TheHandWaitsItsDelayTheBlockerKeepsOtherTapsAndAMissingTargetIsSkippedWithOneLine) {
    Guide()->OnInit();
    for (int i = 0; i < 3; ++i) TapThrough();
    ASSERT_EQ(Engine()->GuideCount, 3);
    EXPECT_FALSE(engine::ui::UiDriver::Look("GameGuidePanel", "Hand_obj/Hand_btn").activeInHierarchy);
    Seconds(0.6f);
    EXPECT_TRUE(engine::ui::UiDriver::Look("GameGuidePanel", "Hand_obj/Hand_btn").activeInHierarchy);
    // The label under the hand is for the player: never the object's path (the console says it).
    EXPECT_EQ(engine::ui::UiDriver::ReadText("GameGuidePanel", "Hand_obj/Hand_btn/Target_Text"), "");
    // The blocker lets the hand through and nothing else.
    EXPECT_EQ(TopAt(CenterOf("Hand_obj/Hand_btn")), "Hand_btn");
    EXPECT_EQ(TopAt({20, 20}), "Bg_btn");
    Overlay()->StopPrintText(false);
    Tap("Bg_btn");
    EXPECT_EQ(fake.doorTaps, 0) << "a tap beside the hand does nothing";
    EXPECT_EQ(Engine()->GuideCount, 3);

    engine::LogCapture log;
    EXPECT_EQ(Tap("Hand_obj/Hand_btn"), engine::ui::PressResult::Pressed);
    EXPECT_EQ(fake.doorTaps, 1);
    Seconds(0.6f);  // the second hand's target is a panel nobody opened
    EXPECT_EQ(log.Count("target 'StoreRoomPanel/Up_btn' not found"), 1u);
    EXPECT_EQ(fake.missingTaps, 1) << "the entry's action still runs, so the step goes on";
    Seconds(0.6f);  // the wait after the sequence
    EXPECT_EQ(Engine()->GuideCount, 3) << "held while the room is not ready";
    Seconds(1.f);
    EXPECT_EQ(Engine()->GuideCount, 3);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(StepEngine, TheConditionEndsTheStepAndTheChainSkipsStepThreeAndStopsWhereNoScriptIs) {
    Guide()->OnInit();
    for (int i = 0; i < 3; ++i) TapThrough();
    Seconds(0.6f);
    Tap("Hand_obj/Hand_btn");
    Seconds(1.5f);
    engine::LogCapture log;
    fake.roomReady = true;
    Seconds(0.5f);
    EXPECT_EQ(Progress(), 4) << "1 -> 2 -> 3 (skipped) -> 4";
    for (int s : {1, 2, 3}) EXPECT_TRUE(Mgr()->CheckGuideRate(static_cast<GuideStep>(s))) << s;
    EXPECT_EQ(log.Count("新手引导打点-1-2_6"), 1u);
    EXPECT_EQ(log.Count("main step 4 has no script; not started"), 1u);
    EXPECT_FALSE(OverlayShown()) << "nobody is left behind the blocker";
    EXPECT_FALSE(Guide()->isBeginGuide);
}

TEST_F(StepEngine, WaitsAdvanceInFixedStepsStopAtTimeScaleZeroAndASecondWaitRunsTheFirstAtOnce) {
    int a = 0, b = 0;
    Engine()->AddWaitEvent(0.1f, [&] { ++a; });
    engine::Time::setTimeScale(0);
    Seconds(1.f);
    EXPECT_EQ(a, 0);
    engine::Time::setTimeScale(1);
    Seconds(0.2f);
    EXPECT_EQ(a, 1);

    engine::LogCapture log;
    Engine()->AddWaitEvent_hand(5.f, [&] { ++a; });
    Engine()->AddWaitEvent_hand(0.1f, [&] { ++b; });
    EXPECT_EQ(a, 2) << "the pending action runs at once";
    EXPECT_EQ(log.Count("引导延迟事件有误,当前已有一个延迟事件"), 1u);
    Seconds(0.2f);
    EXPECT_EQ(b, 1);
}

TEST_F(StepEngine, EmptyProcessesAndShortRowsAreReportedNotCrashed) {
    Guide()->OnInit();
    engine::LogCapture log;
    auto empty = std::make_shared<GuideProcess>();
    Engine()->SetDialogBoxText(empty, nullptr);
    Engine()->SetHandPosAndEvent(nullptr, nullptr);
    EXPECT_EQ(log.Count("对话框步骤有误"), 1u);
    EXPECT_EQ(log.Count("手指点击步骤有误"), 1u);
    // Row 2 has no lines at all: the line is empty and the overlay does not crash.
    EXPECT_EQ(Engine()->LineText(2, 0, {}), "");
    EXPECT_EQ(Engine()->RoleOf(2, 0), 0);
    EXPECT_EQ(Engine()->LineText(99, 0, {}), "");
    EXPECT_EQ(log.Count("has no dialog line"), 2u);
}

}  // namespace
}  // namespace tutorial_test
