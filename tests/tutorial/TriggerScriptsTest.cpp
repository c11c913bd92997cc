// The shipped trigger lessons' early exits, each as the player meets it: a lesson that has become
// pointless ends at once (done flag set, the overlay gone) with its analytics point only where it
// should have one, and the thief and lazy-staff lessons end instead of pointing at a subject that
// went away. Also the one grant of these lessons, and the main steps' start grant and skip.
#include "agents/AIGenerator.h"
#include "debug/InputTestMgr.h"
#include "engine/Log.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "tests/tutorial/TutorialEnv.h"

namespace tutorial_test {
namespace {

// Runs the shipped lessons and main steps against a new player's save, and judges them by the done
// flags, the manager's running flags, the overlay and the analytics lines in the log. Lessons
// enter through CheckTriggerGuide and main steps through OnInit. Set-up puts progress at 5, past
// main step 4, and the tests about main steps lower it again before they start. Technology levels
// and the store switch live outside the player's save, so they have to be put back separately.
class TriggerScripts : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        Guide()->gameObject()->AddComponent<GuideBegin>();  // with the shipped scripts
        Mgr()->data->CurGameGuide = 5;
    }
    void TearDown() override {
        // The list is static: a level left in it would make the first technology look researched
        // to a later test in the same process.
        Vantor::TechSkillEff::skillEffList.clear();
        if (InputTestMgr* sw = InputTestMgr::Instance()) sw->isHaveStore = true;
        TutorialTest::TearDown();
    }
    // The done flag alone proves little, since the technology lesson sets it on starting; the
    // lesson must also have stopped running and the overlay must be down.
    bool Ended(GuideStep s) { return Mgr()->CheckGuideRate(s) && !Guide()->isBeginTrgGuide && !OverlayShown(); }
};

TEST_F(TriggerScripts, APointlessLessonEndsAtOnceWithItsPointOnlyWhereItHasOne) {
    struct Case {
        const char* what;
        GuideStep step;
        // Brings about the state that makes the lesson pointless. An empty body means that a new
        // player's state already does.
        std::function<void(TriggerScripts&)> setUp;
        const char* point;  // "" for none
    };
    const Case cases[] = {
        {"second shop already built", GuideStep::BuildShopRoom,
         [](TriggerScripts& t) { t.Mgr()->UnlockShopRoomSave(1, 1); }, "4_1"},
        {"shop already has a manager", GuideStep::UnlockWorker,
         [](TriggerScripts& t) { t.Mgr()->GetShopRoomData_toIndex(0, 1)->shopMgrId = 1; }, "5_1"},
        {"no store switch", GuideStep::UnlockWorker, [](TriggerScripts&) { InputTestMgr::Inst()->isHaveStore = false; }, ""},
        {"using a manager", GuideStep::UseWorker, [](TriggerScripts&) {}, ""},
        {"car park above level 3", GuideStep::UpParking,
         [](TriggerScripts& t) { t.Mgr()->GetParkingLotSave(1)->Lv1F = 4; }, "7_1"},
        {"first technology already researched", GuideStep::unlockTechnical,
         [](TriggerScripts&) { Vantor::TechSkillEff::skillEffList[Vantor::TechType::skill1] = 5; }, "9_1"},
        {"no thief in the mall", GuideStep::theif, [](TriggerScripts&) {}, ""},
        {"the mall already has a name", GuideStep::unlockRanking,
         [](TriggerScripts& t) { t.Mgr()->SetMallName("Sunny"); }, ""},
    };
    for (const Case& c : cases) {
        // Done flags would otherwise carry over: UnlockWorker appears twice, and its second case
        // could pass on the flag left by the first.
        NewPlayer();
        Mgr()->data->CurGameGuide = 5;
        Vantor::TechSkillEff::skillEffList.clear();
        InputTestMgr::Inst()->isHaveStore = true;
        c.setUp(*this);
        // Created after the case's set-up, so the counts cover only what the lesson request logs.
        engine::LogCapture log;
        Guide()->CheckTriggerGuide(c.step);
        EXPECT_TRUE(Ended(c.step)) << c.what;
        // The bare prefix counts points of any name, which catches an extra or unwanted one; the
        // next check then makes sure that the single point is the right one, such as 4_1.
        EXPECT_EQ(log.Count("新手引导打点-1-"), *c.point ? 1u : 0u) << c.what;
        if (*c.point) { EXPECT_EQ(log.Count(std::string("新手引导打点-1-") + c.point), 1u) << c.what; }
    }
}

TEST_F(TriggerScripts, TheLazyLessonWithoutItsMarkerEndsOnceAfterItsLine) {
    Guide()->CheckTriggerGuide(GuideStep::lazy);
    ASSERT_TRUE(Guide()->isBeginTrgGuide);
    EXPECT_FALSE(Overlay()->DialogText(true).empty() && !Overlay()->IsTyping(true)) << "its line is up";
    // The blocker is named because the default is the main layer's. The first tap completes the
    // typing and the second runs the next sub-step.
    TapThrough("TriggerGuide_obj/TriggerBg_btn");
    EXPECT_TRUE(Ended(GuideStep::lazy)) << "the marker is gone: the next sub-step ends it";
    EXPECT_TRUE(Guide()->QueueEmpty());
}

TEST_F(TriggerScripts, ALessonWithSomethingToTeachShowsItsLineAndHoldsTheBlocker) {
    Guide()->CheckTriggerGuide(GuideStep::BuildShopRoom);
    ASSERT_TRUE(Guide()->isBeginTrgGuide);
    // Completes the typing on the trigger layer, so that the notes can be compared with the whole
    // line.
    Overlay()->StopPrintText(true);
    const std::string notes = Overlay()->ConsoleNotes();
    const auto& row = GameGuide_DataGetter::GetArray()[4];  // lesson 100's row
    // Dec holds pairs of language group and line, so the first dialog line needs at least two
    // entries.
    ASSERT_GE(row.Dec.size(), 2u);
    const std::string first = LanguageMgr::GetTranstionStr(row.Dec[0], row.Dec[1]);
    EXPECT_NE(notes.find("lesson dialog: \"" + first + "\""), std::string::npos) << notes;
    EXPECT_NE(notes.find("press GameGuidePanel TriggerBg_btn to go on"), std::string::npos) << notes;
    EXPECT_FALSE(Mgr()->CheckGuideRate(GuideStep::BuildShopRoom)) << "marked done only when it ends";
}

TEST_F(TriggerScripts, TheTechnologyLessonNamesTheFirstTechnologyInItsThirdLine) {
    const auto& row = MallSkill_DataGetter::GetDataByID(1);
    ASSERT_GE(row.AbilityName.size(), 2u);
    const std::string name = LanguageMgr::GetTranstionStr(row.AbilityName[0], row.AbilityName[1]);
    Guide()->CheckTriggerGuide(GuideStep::unlockTechnical);
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::unlockTechnical)) << "marked done when it begins";
    ASSERT_TRUE(Guide()->isBeginTrgGuide);
    Engine()->GuideCount_trg = 3;  // straight to the line with the technology's name (its third)
    // Both counters must move together: one picks the sub-step, the other the dialog pair. The
    // main counter in StepEngineTest reads 1 after the first line and 3 after the second, so by
    // the same count 3 here leaves the third line next.
    Engine()->GuideDescCount_trg = 3;
    Engine()->RunTrigger();
    Overlay()->StopPrintText(true);
    EXPECT_NE(Overlay()->DialogText(true).find(name), std::string::npos) << Overlay()->DialogText(true);
}

TEST_F(TriggerScripts, AMainStepEndsTheLessonsWaitAndTheLessonStartsAtThePoll) {
    // During main step 4 the chapter's tutorial already counts as over: a request queues, and the
    // showing overlay holds it back until the step ends.
    Mgr()->data->CurGameGuide = 4;
    Engine()->SetScript(GuideStep::GuideTask, [](GuideBegin& e, int n) {
        if (n == 0) {
            Vantor::PlayerDataMgr::Inst()->data->CurGameGuide = 5;
            return GuideBegin::SubStep::Hold;
        }
        e.GuideOver(GuideStep::GuideTask);
        return GuideBegin::SubStep::Ended;
    });
    Guide()->OnInit();
    ASSERT_TRUE(Guide()->isBeginGuide);
    Guide()->CheckTriggerGuide(GuideStep::UseWorker);
    // The same wait later lets the poll start the lesson, so being still queued here means that it
    // was held back, not that no poll had come yet.
    Seconds(1.5f);
    EXPECT_TRUE(Guide()->IsQueued(GuideStep::UseWorker)) << "waits while the main step is up";
    EXPECT_TRUE(Guide()->isBeginGuide);
    // Hold leaves the count where it is, so the test moves it to 1 by hand to reach the branch
    // that ends the step.
    Engine()->GuideCount = 1;
    Engine()->RunMain();
    EXPECT_EQ(Progress(), 5);
    Seconds(1.5f);
    // UseWorker ends at once for a new player, so its done flag is the sign that the poll started
    // it.
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::UseWorker)) << "started (and ended) at the poll";
    EXPECT_TRUE(Guide()->QueueEmpty());
}

TEST_F(TriggerScripts, StepOneSetsTheGoldToTheStartingFundWhateverTheMallHeld) {
    const engine::BigInteger fund = ChapterMap_DataGetter::GetDataByID(1).InitialFund;
    struct Case {
        int64_t before;
        engine::BigInteger after;
    };
    // A player who left during the step with more gold starts it again from the fund.
    const Case cases[] = {{0, fund}, {1000000, fund}};
    // Two starting amounts tell setting from adding: adding the fund would pass from 0 but give
    // 1000000 plus the fund in the second case.
    for (const Case& c : cases) {
        NewPlayer();
        Mgr()->data->CurGameGuide = 1;
        Mgr()->GetChapterData(1)->StoreGold(engine::BigInteger(c.before));
        // A raised level, so the check for 1 below shows that the step resets the car park and
        // does not just find it untouched.
        Mgr()->GetParkingLotSave(1)->Lv1F = 3;
        // The pass before may have left the overlay up; each pass should start with it closed.
        if (OverlayShown()) UIMgr::Inst()->HideUI("GameGuidePanel");
        Guide()->OnInit();
        EXPECT_EQ(Mgr()->GetGold(1), c.after) << c.before;
        EXPECT_EQ(Mgr()->GetParkingLotSave(1)->Lv1F, 1);
        EXPECT_EQ(Mgr()->GetCustomerFlowSave(1)->curAddSpeedId, -1);
    }
}

TEST_F(TriggerScripts, StepThreeIsSkippedForAShopAlreadyAtLevelTen) {
    Mgr()->data->CurGameGuide = 3;
    Mgr()->GetShopRoomData_toIndex(0, 1)->roomLevel = 10;
    // A script that only holds stops the chain at step 4, so progress can be read there without
    // the shipped step 4 running.
    Engine()->SetScript(GuideStep::GuideTask, [](GuideBegin&, int) { return GuideBegin::SubStep::Hold; });
    // The skip happens inside OnInit, with no frames stepped, so the capture has to be in place
    // before that call.
    engine::LogCapture log;
    Guide()->OnInit();
    EXPECT_EQ(log.Count("新手引导打点-1-2_6"), 1u);
    EXPECT_EQ(Progress(), 4) << "step 4 is next";
    EXPECT_TRUE(Mgr()->CheckGuideRate(GuideStep::UpdateShopRoom));
}

}  // namespace
}  // namespace tutorial_test
