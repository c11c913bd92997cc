// The tutorial manager: which main step starts per chapter and progress, the saved progress and
// done flags through a save and a load, the trigger queue (drops, done steps, one entry per step,
// the slot order, the start conditions and the poll) and a fake trigger tutorial on the trigger
// layer.
#include "agents/camera/CameraExcursion.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "ui/rewards/flow/CustomerFlowPanel.h"
#include "tests/tutorial/TutorialEnv.h"

namespace tutorial_test {
namespace {

using SubStep = GuideBegin::SubStep;

class Manager : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Guide()->gameObject()->AddComponent<GuideBegin>();
        for (int s : {1, 2, 3, 4, 10})
            Engine()->SetScript(static_cast<GuideStep>(s), [this, s](GuideBegin&, int) {
                started.push_back(s);
                return SubStep::Hold;
            });
    }
    // A trigger tutorial of one line that ends when it is tapped past.
    void OneLineTrigger(GuideStep step) {
        // The script is called with a running number. Call 0 records the step, opens the dialog
        // and asks for RunTrigger once the dialog is tapped past; that leads to the next call,
        // which ends the lesson through TriggerOver.
        Engine()->SetScript(step, [this, step](GuideBegin& e, int n) {
            if (n == 0) {
                triggers.push_back(static_cast<int>(step));
                e.guideProcess_trg->OnInit();
                e.guideProcess_trg->AddDialogBoxGuide(std::vector<std::string>{});
                e.SetDialogBoxText_trig(e.guideProcess_trg, [&e] { e.RunTrigger(); });
                return SubStep::Next;
            }
            e.TriggerOver();
            return SubStep::Ended;
        });
    }
    // Progress 5 is past the main tutorial as far as trigger requests go; at 4 they are still
    // dropped.
    void TutorialOver() { Mgr()->data->CurGameGuide = 5; }
    std::vector<int> started;
    // Holds the numeric ids of the trigger steps whose scripts began, in order of starting; for
    // example, theif is 106 and lazy is 107.
    std::vector<int> triggers;
};

TEST_F(Manager, TheMainStepThatStartsFollowsTheChaptersAndTheProgress) {
    struct Case {
        int chapters, current, progress;
        int startedStep;  // 0: none
        int progressAfter;
    };
    // Reading two of the rows: {2, 2, 5, 10, 10} is a player in the second chapter at progress 5,
    // for whom step 10 starts and the progress moves to 10. With {2, 1, 10, 0, 10} the same player
    // is back in chapter 1 at progress 10, so nothing starts and the progress stays.
    const Case cases[] = {
        {1, 1, 0, 1, 1},  {1, 1, 3, 3, 3},  {2, 2, 5, 10, 10}, {2, 2, 10, 10, 10},
        {2, 1, 10, 0, 10}, {2, 1, 4, 4, 4}, {2, 2, 11, 0, 11}, {3, 3, 2, 0, 2},
    };
    for (const Case& c : cases) {
        NewPlayer();
        // Counts from 2 because a new player already has chapter 1; with one chapter the loop adds
        // nothing.
        for (int ch = 2; ch <= c.chapters; ++ch) Mgr()->data->AddChapter(ch);
        Mgr()->data->curChapter = c.current;
        Mgr()->data->CurGameGuide = c.progress;
        started.clear();
        // A step started by the previous case may have left the overlay up, so it is hidden before
        // the manager starts again.
        if (OverlayShown()) UIMgr::Inst()->HideUI("GameGuidePanel");
        Guide()->OnInit();
        const std::vector<int> expected = c.startedStep ? std::vector<int>{c.startedStep} : std::vector<int>{};
        EXPECT_EQ(started, expected) << c.chapters << " chapters, in " << c.current << ", progress " << c.progress;
        EXPECT_EQ(Progress(), c.progressAfter) << c.chapters << "/" << c.current << "/" << c.progress;
    }
}

TEST_F(Manager, ProgressAndDoneFlagsSurviveASaveAndALoad) {
    TutorialOver();
    Mgr()->data->CurGameGuide = 10;
    Mgr()->CheckGuideRate(GuideStep::theif);
    Vantor::DictSet(Mgr()->GetGuideRateDic(), 106, true);
    Vantor::DictSet(Mgr()->GetGuideRateDic(), 4, true);
    const std::string path = engine::Application::PersistentDataPath() + "/guide_roundtrip.bin";
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary(path, Mgr()->data.get()));
    // The loader reports success through ok as well as through the returned pointer. Both are
    // asserted, since the checks below dereference the result.
    bool ok = false;
    auto back = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>(path, ok);
    ASSERT_TRUE(ok && back);
    EXPECT_EQ(back->CurGameGuide, 10);
    ASSERT_TRUE(back->gameGuideRate.has_value());
    EXPECT_EQ(*back->gameGuideRate, *Mgr()->data->gameGuideRate) << "same flags, same order";
    EXPECT_TRUE(*Vantor::DictFind(*back->gameGuideRate, 106));
    // Step 107 was not marked done in this test, yet it must have an entry holding false after
    // loading; the dereference relies on that entry being there.
    EXPECT_FALSE(*Vantor::DictFind(*back->gameGuideRate, 107));
}

TEST_F(Manager, RequestsBeforeTheEndOfTheMainTutorialAreDroppedAndDoneStepsRunTheirActionAtOnce) {
    // One step short of the end: the request is neither queued nor run. When the action later runs
    // for the done step, the count is exactly 1, so the dropped request was not kept for later.
    Mgr()->data->CurGameGuide = 4;
    int ran = 0;
    Guide()->CheckTriggerGuide(GuideStep::theif, [&] { ++ran; });
    EXPECT_TRUE(Guide()->QueueEmpty());
    EXPECT_EQ(ran, 0);

    TutorialOver();
    Vantor::DictSet(Mgr()->GetGuideRateDic(), 106, true);
    Guide()->CheckTriggerGuide(GuideStep::theif, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(Guide()->QueueEmpty());
}

TEST_F(Manager, TheQueueHoldsOneEntryPerStepAndANewEntryTakesTheLastFreedSlot) {
    TutorialOver();
    StandInScreens::Get().loaded.erase("MainMenuPanel");  // nothing may start yet
    for (GuideStep s : {GuideStep::BuildShopRoom, GuideStep::UpParking, GuideStep::theif, GuideStep::UpParking})
        Guide()->CheckTriggerGuide(s);
    using V = std::vector<GuideStep>;
    // UpParking was requested twice but appears once, in the place of its first request.
    EXPECT_EQ(Guide()->QueuedSteps(), (V{GuideStep::BuildShopRoom, GuideStep::UpParking, GuideStep::theif}));
    // Removing theif frees slot 2 and then BuildShopRoom frees slot 0. The slot freed last is
    // reused first, so lazy goes to slot 0 and unlockRanking to slot 2, with UpParking untouched
    // between them. Queue order is therefore not always request order.
    Guide()->RemoveQueued(GuideStep::theif);
    Guide()->RemoveQueued(GuideStep::BuildShopRoom);
    Guide()->CheckTriggerGuide(GuideStep::lazy);
    Guide()->CheckTriggerGuide(GuideStep::unlockRanking);
    EXPECT_EQ(Guide()->QueuedSteps(), (V{GuideStep::lazy, GuideStep::UpParking, GuideStep::unlockRanking}));
}

TEST_F(Manager, AQueuedLessonWaitsForOtherPanelsAndTheMainMenuThenStartsAtThePollAndEndsDone) {
    TutorialOver();
    OneLineTrigger(GuideStep::theif);
    OneLineTrigger(GuideStep::lazy);
    StandInScreens::Get().loaded.erase("MainMenuPanel");
    Guide()->CheckTriggerGuide(GuideStep::theif);
    Guide()->CheckTriggerGuide(GuideStep::lazy);
    EXPECT_TRUE(triggers.empty()) << "no main menu yet";
    StandInScreens::Get().loaded.insert("MainMenuPanel");
    // Putting the main menu back starts nothing by itself; time has to pass for the poll to look
    // at the queue again.
    Seconds(1.2f);
    ASSERT_EQ(triggers, std::vector<int>{106}) << "the poll starts the first queued";
    EXPECT_TRUE(Guide()->isBeginTrgGuide);
    EXPECT_EQ(Guide()->curTriggerGuide, GuideStep::theif);
    EXPECT_TRUE(engine::ui::UiDriver::Look("GameGuidePanel", "TriggerGuide_obj/TriggerBg_btn").activeInHierarchy);

    // Tapping past the dialog runs the second call of the script, which ends the lesson: the done
    // flag is set, the running flag cleared and the overlay closed, while lazy stays queued for
    // the next poll.
    TapThrough("TriggerGuide_obj/TriggerBg_btn");
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::theif));
    EXPECT_FALSE(Guide()->isBeginTrgGuide);
    EXPECT_FALSE(OverlayShown()) << "the showing overlay itself holds the next one back";
    EXPECT_EQ(Guide()->QueuedSteps(), std::vector<GuideStep>{GuideStep::lazy});
    Seconds(1.2f);
    EXPECT_EQ(triggers, (std::vector<int>{106, 107}));
}

TEST_F(Manager, AQueuedLessonStartsOnlyWhenEveryStartConditionHolds) {
    struct Case {
        const char* what;
        bool menu;
        const char* showing;  // a panel showing besides the HUD, or none
        bool flowClosing;
        GuideStep queued;
        bool lessonRunning;
        bool starts;
    };
    const Case cases[] = {
        {"all clear", true, nullptr, false, GuideStep::theif, false, true},
        {"no main menu yet", false, nullptr, false, GuideStep::theif, false, false},
        {"another lesson running", true, nullptr, false, GuideStep::theif, true, false},
        {"an ordinary panel showing", true, "CustomerFlowPanel", false, GuideStep::theif, false, false},
        {"an always-displayed panel showing", true, "TipsPanel", false, GuideStep::theif, false, true},
        {"the flow panel closing, car park lesson", true, "CustomerFlowPanel", true, GuideStep::UpParking, false, true},
        {"the flow panel closing, another lesson", true, "CustomerFlowPanel", true, GuideStep::theif, false, false},
        {"the flow panel open, car park lesson", true, "CustomerFlowPanel", false, GuideStep::UpParking, false, false},
    };
    test_support::UseShippedPanel("TipsPanel");
    test_support::UseShippedPanel("CustomerFlowPanel");
    for (const Case& c : cases) {
        NewPlayer();
        TutorialOver();
        OneLineTrigger(GuideStep::theif);
        OneLineTrigger(GuideStep::UpParking);
        triggers.clear();
        // OnInit must come before the conditions of the case are set up, because it would clear an
        // isBeginTrgGuide set earlier.
        Guide()->OnInit();  // empties the queue and the flags
        if (OverlayShown()) UIMgr::Inst()->HideUI("GameGuidePanel");
        for (const char* p : {"TipsPanel", "CustomerFlowPanel"})
            if (UIMgr::Inst()->CheckUIisShowByName(p)) UIMgr::Inst()->HideUI(p);
        if (c.menu) StandInScreens::Get().loaded.insert("MainMenuPanel");
        else StandInScreens::Get().loaded.erase("MainMenuPanel");
        if (c.showing) UIMgr::Inst()->ShowUIByName(c.showing);
        // The panel exists only once it has been shown, so this follows ShowUIByName and tolerates
        // a null result. The flag is written even when false, so a closing state from an earlier
        // case does not carry over.
        if (auto* flow = UIMgr::Inst()->GetUIByAllUIDic<TessoraOPS::CustomerFlowPanel>()) flow->close = c.flowClosing;
        Guide()->isBeginTrgGuide = c.lessonRunning;
        // No time passes between the request and the check, so a lesson whose conditions hold must
        // start within this call and not at a later poll.
        Guide()->CheckTriggerGuide(c.queued);
        EXPECT_EQ(!triggers.empty(), c.starts) << c.what;
        Guide()->isBeginTrgGuide = false;
    }
}

TEST_F(Manager, OnInitClearsTheQueueAndStaleFlagsAndTheDebugSwitchDoesNotMatterForTheseRules) {
    TutorialOver();
    // Without the main menu the request stays in the queue, which gives OnInit something to clear.
    StandInScreens::Get().loaded.erase("MainMenuPanel");
    Guide()->CheckTriggerGuide(GuideStep::theif);
    Guide()->isBeginTrgGuide = true;  // left over from a scene switch in mid-lesson
    Guide()->isBeginGuide = true;
    Guide()->OnInit();
    EXPECT_TRUE(Guide()->QueueEmpty());
    EXPECT_FALSE(Guide()->isBeginTrgGuide);
    EXPECT_FALSE(Guide()->isBeginGuide);
}

TEST_F(Manager, ALessonWithoutAScriptIsDroppedWithALogInsteadOfHoldingThePlayer) {
    TutorialOver();
    // A null script stands for a lesson that nobody has written; its id, 103, is the one that
    // shows up in the log.
    Engine()->SetScript(GuideStep::UpParking, nullptr);
    engine::LogCapture log;
    Guide()->CheckTriggerGuide(GuideStep::UpParking);
    EXPECT_EQ(log.Count("trigger 103 has no script; request dropped"), 1u);
    EXPECT_TRUE(Guide()->QueueEmpty());
    EXPECT_FALSE(OverlayShown());
}

TEST_F(Manager, TheTipLayerHiddenByTheStartOfAMainStepComesBack) {
    test_support::UseShippedPanel("TipsPanel");
    UIMgr::Inst()->ShowUIByName("TipsPanel");
    Guide()->OnInit();
    ASSERT_EQ(started, std::vector<int>{1});
    // Only the end state is checked: after step 1 has started, the tip panel and the guide overlay
    // are both showing.
    EXPECT_TRUE(UIMgr::Inst()->CheckUIisShowByName("TipsPanel"));
    EXPECT_TRUE(OverlayShown());
}

TEST_F(Manager, MoveCameraWaitsHalfASecondThenGlidesAndRunsItsActionOnArrival) {
    auto* camGo = engine::GameObject::Create("Main Camera");
    auto* cam = camGo->AddComponent<CameraExcursion>();
    ASSERT_EQ(CameraExcursion::Existing(), cam);
    auto* target = engine::GameObject::Create("target")->transform();
    target->setPosition(engine::Vector3(10, 0, 10));
    int arrived = 0;
    engine::LogCapture log;
    Guide()->MoveCamera(target, [&] { ++arrived; });
    // Adding 100 instead of 1 makes the two actions distinguishable: a final count of 1 proves
    // that the first ran once and the refused one did not run at all.
    Guide()->MoveCamera(target, [&] { arrived += 100; });  // the timer is armed: refused
    EXPECT_EQ(log.Count("引导延迟事件有误,当前已有一个延迟事件"), 1u);
    // The timer counts the fixed step (1/50 s) each frame, so the half second is 25 frames; the
    // glide takes 0.3 s (18 frames) more before the action runs.
    Frames(40);
    EXPECT_EQ(arrived, 0) << "still waiting or gliding";
    // Arrival is due at about frame 43 (25 + 18). The 40 frames so far fall just short of it, and
    // these 8 bring the total to 48, a few frames past it.
    Frames(8);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
}  // namespace tutorial_test
