/*
 * Drives the timer bars and comment bubbles above one customer and checks their timing, pictures
 * and cool-downs. The fixture enters the first mall, stops new walkers from being made and keeps
 * one client with its AiBase_Col. A test sets a duration there, starts a bar, steps the world and
 * reads what the AiBubble holds. Bars run on stepped world time, while the comment cool-down is
 * compared with engine::Clock, which the tests set by hand. The dialogue switch and the stamps in
 * GlobalMethod::bubbleTypeTimeCD are shared by everything that shows bubbles.
 */
#include "AgentsEnv.h"

#include "framework/globalmethod/GlobalMethod.h"
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "player/MallEventRecords.h"
#include "tables/AllTables.h"

using namespace agents_test;

namespace {

class Bubbles : public AgentsTest {
public:
    void SetUp() override {
        AgentsTest::SetUp();
        ASSERT_TRUE(Enter(1));
        AIGenerator::Existing()->CreateAi = false;  // no walkers of its own
        ai = Agent<AiCustomer_Move>(WorkerType::client, {}, true);
        col = ai->aiBaseCol.get();
    }
    AiBubble* Bubble() { return col->aiBubble(); }
    // Starts a bar of `kind` lasting `cd` seconds; returns the time it took to call back.
    float Run(CdFillType kind, float cd, float limit = 200) {
        // The wait is counted in simulated frames, so the result can lie about a frame (0.017 s)
        // past the real end, and callers need a tolerance above that. A bar that has not called
        // back within `limit` gives -1, which no expected duration matches.
        bool done = false;
        col->SetCDTime(cd);
        col->BeginRunCD(kind, [&](Ai_Move*) { done = true; });
        float t = 0;
        while (!done && t < limit) {
            engine::World::Get().Step(1.0f / 60);
            t += 1.0f / 60;
        }
        return done ? t : -1;
    }
    AiCustomer_Move* ai = nullptr;
    AiBase_Col* col = nullptr;
};

TEST_F(Bubbles, EachBarKindRunsItsTimeAndShowsItsOwnBar) {
    for (int k = 0; k < AiBubble::kBars; ++k) {
        const auto kind = static_cast<CdFillType>(k);
        SCOPED_TRACE(k);
        // The duration has to be in place before the bar starts, because BeginRunCD takes only the
        // kind and the callback.
        col->SetCDTime(2);
        col->BeginRunCD(kind, nullptr);
        AiBubble* b = Bubble();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->gameObject()->activeSelf());
        // Every background is looked at, not just the new one, so a bar left on from the previous
        // kind would fail here.
        for (int i = 0; i < AiBubble::kBars; ++i) EXPECT_EQ(b->CDFilled_BG[static_cast<size_t>(i)]->activeSelf(), i == k);
        Step(1);
        EXPECT_NEAR(b->CDFilled[static_cast<size_t>(k)]->fillAmount(), 0.5f, 0.02f);
        // Together with the first second this makes 2.05 s, a little past the 2 s bar to allow for
        // frame rounding.
        Step(1.05f);
        EXPECT_FALSE(b->m_CDing);
        EXPECT_FALSE(b->gameObject()->activeSelf()) << "hidden once the bar ends";
    }
    EXPECT_NEAR(Run(CdFillType::wc, 0.2f), 1.0f, 0.03f) << "a bar lasts at least a second";
    EXPECT_EQ(Bubble()->comCD_BGLook, "normal");
    col->BeginRunCD(CdFillType::canteen_eat, nullptr);
    EXPECT_EQ(Bubble()->comCD_BGLook, "normal") << "chapter 1 keeps the normal look";
}

TEST_F(Bubbles, AShopsBrowsingBarCountsOnlyAtTheSpotOrInTheFittingRoom) {
    ai->inRoomType = RoomType::ShopRoom;
    col->SetCDTime(4);
    bool done = false;
    col->BeginRunCD(CdFillType::storll, [&](Ai_Move*) { done = true; });
    AiBubble* b = Bubble();
    // Ten seconds is far more than the 4 s bar, so if walking time counted the bar would have
    // ended here.
    Step(10);
    EXPECT_FLOAT_EQ(b->Cur_CDDownTime, 4) << "walking between spots: the bar stands still";
    b->BeginSalesing();
    // Only now does time count: 4 s less these 2 s leaves 2 s, which SalesingOver then freezes
    // again.
    Step(2);
    EXPECT_NEAR(b->Cur_CDDownTime, 2, 0.05f);
    b->SalesingOver();
    Step(2);
    EXPECT_NEAR(b->Cur_CDDownTime, 2, 0.05f);
    b->BeginTryClothes();
    // The fitting room resumes the same bar with 2 s left, so 2.1 s is enough to end it and call
    // back.
    Step(2.1f);
    EXPECT_TRUE(done);
    // Outside a shop the same bar always passes.
    ai->inRoomType = RoomType::canteen;
    EXPECT_NEAR(Run(CdFillType::storll, 3), 3, 0.05f);
}

TEST_F(Bubbles, TheSpeedUpBoostShortensNewAndRunningBars) {
    auto* list = Mgr()->GetAllTouchAdSaveList(1);
    ASSERT_NE(list, nullptr);
    auto* speedUp = Vantor::DictFind(*list, TouchAdType::T_SpeedUp);
    ASSERT_TRUE(speedUp && *speedUp);
    (*speedUp)->touchAdState = TouchAdState::inProgress;
    // A false here ends the test, since the durations below are expected with the boost counted
    // in.
    ASSERT_TRUE(Mgr()->CheckUpRevenue(1));
    ai->inRoomType = RoomType::ShopRoom;
    col->SetCDTime(40);
    col->BeginRunCD(CdFillType::storll, nullptr);
    // The table holds a percentage of the normal time. With 50, for example, the factor is 0.5:
    // the 40 s bar starts at 20 s, and the 1.5 s bar would be 0.75 s but is raised to 1 s.
    const float a = Const_DataGetter::Data().acceleration * 0.01f;
    EXPECT_FLOAT_EQ(Bubble()->Cur_CDDownTime, std::max(1.0f, 40 * a));
    col->SetCDTime(1.5f);
    col->BeginRunCD(CdFillType::storll, nullptr);
    EXPECT_FLOAT_EQ(Bubble()->Cur_CDDownTime, std::max(1.0f, 1.5f * a)) << "never below a second";
    EXPECT_EQ(Bubble()->CDFilled[0]->sprite.name, "cdFill_0");
    col->BeginRunCD(CdFillType::Cashier, nullptr);
    EXPECT_EQ(Bubble()->CDFilled[1]->sprite.name, "cdFill_5") << "the sped-up checkout picture";
}

TEST_F(Bubbles, SpeedUpHalvesTheRemainingTime) {
    col->SetCDTime(0.8f);
    col->BeginRunCD(CdFillType::Cashier, nullptr);
    AiBubble* b = Bubble();
    // The remaining time is written directly because a started bar is never shorter than a second.
    // Halving does not apply that minimum again: 0.4 becomes 0.2 and then 0.1.
    b->Cur_CDDownTime = 0.4f;
    b->AddSpeed();
    EXPECT_FLOAT_EQ(b->Cur_CDDownTime, 0.2f);
    b->AddSpeed_check();
    EXPECT_FLOAT_EQ(b->Cur_CDDownTime, 0.1f);
}

TEST_F(Bubbles, ABarlessTimerOfZeroCallsBackAtOnceAndALazyBarFreezes) {
    int calls = 0;
    // With a time of zero the callback runs inside the call itself, before any world step, so the
    // count is already 1 on the next line.
    col->BeginRunCD_vending(0, [&](Ai_Move*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Bubble()->m_CDing);
    // The one second minimum of the visible bars does not hold for this timer, which is why 0.6 s
    // of stepping can finish it below.
    col->BeginRunCD_vending(0.5f, [&](Ai_Move*) { ++calls; });
    EXPECT_FALSE(Bubble()->CDFilled_BGParent->activeSelf()) << "no bar";
    Bubble()->BeginLazy();
    // Two seconds would end the 0.5 s timer four times over, so an unchanged count shows that
    // laziness stops it completely.
    Step(2);
    EXPECT_EQ(calls, 1);
    Bubble()->LazyOver();
    Step(0.6f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Bubbles, ACommentBubbleNeedsItsChanceAndTheSwitchAndShowsTextOnlyAfterTheCoolDown) {
    Data().DialogueDisplay = false;
    EXPECT_FALSE(col->ShowBubble(BubbleType::QueueFull_WC, 0));
    // The key pairs the number of the bubble kind, 4 for this one, with a second number, 0 here.
    EXPECT_TRUE(GlobalMethod::bubbleTypeTimeCD.count({4, 0})) << "stamped even when switched off";
    Data().DialogueDisplay = true;
    auto reviews = [&] { return Mgr()->GetChapterData(1)->EvaluationSaveList.size(); };
    // The likeliest bubble kind of the shipped table, and one that never shows (if any).
    int always = -1, never = -1, best = 0;
    // A row's id doubles as the BubbleType value, hence the casts below. As `best` starts at 0,
    // only a positive rate can set `always`, and equal rates keep the first: rates 0, 30, 30 give
    // never = 1 and always = 2.
    for (int id = 1; id <= 33; ++id) {
        const int rate = BubbleSystem_DataGetter::GetDataByID(id).TriggerRate;
        if (rate > best) best = rate, always = id;
        if (rate <= 0 && never < 0) never = id;
    }
    if (never > 0) {
        const size_t before = reviews();
        EXPECT_FALSE(col->ShowBubble(static_cast<BubbleType>(never), 0));
        EXPECT_EQ(reviews(), before) << "a failed chance stores no review";
    }
    ASSERT_GT(always, 0) << "the table needs a bubble kind that can show";
    const auto type = static_cast<BubbleType>(always);
    // Requests until the chance lets one through; the misses store nothing.
    auto show = [&] {
        // The limit turns a chance that never comes into a failed assertion instead of an endless
        // loop.
        for (int i = 0; i < 1000; ++i)
            if (col->ShowBubble(type, 0)) return true;
        return false;
    };
    const size_t before = reviews();
    ASSERT_TRUE(show());
    // The review list holds at most 51 entries: 10 grow to 11, but a list already at 51 keeps its
    // size.
    EXPECT_EQ(reviews(), std::min<size_t>(before + 1, 51));
    AiBubble* b = Bubble();
    EXPECT_FLOAT_EQ(b->Wait5s, 8) << "the first of a pair is an emoticon";
    EXPECT_TRUE(b->Emoticons_Img->gameObject()->activeSelf());
    EXPECT_FALSE(b->bubble_obj->activeSelf());
    Step(8.1f);
    EXPECT_FALSE(b->bubbleShow);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    const float cd = Const_DataGetter::Data().bubbleCD;
    // A cool-down of a second or less has no moment to test inside it, so the clock then stays at
    // the start and the check after the next show is skipped.
    engine::Clock::Set(mall_test::FixedNow().AddSeconds(cd > 1 ? cd - 1 : 0));
    ASSERT_TRUE(show());
    if (cd > 1) { EXPECT_FLOAT_EQ(b->Wait5s, 8) << "still within the cool-down"; }
    // This time is also counted from the fixed start, so it is only two seconds after the show
    // before it. That emoticon must not have restarted the cool-down, or with a longer one no text
    // could appear yet.
    engine::Clock::Set(mall_test::FixedNow().AddSeconds(cd + 1));
    ASSERT_TRUE(show());
    EXPECT_FLOAT_EQ(b->Wait5s, 5) << "a text after the cool-down";
    EXPECT_TRUE(b->bubble_obj->activeSelf());
    EXPECT_FALSE(b->Emoticons_Img->gameObject()->activeSelf()) << "the text in place of the emoticon";
}

TEST_F(Bubbles, AnEmoteUsesItsOwnChanceAndTime) {
    const auto& c = Const_DataGetter::Data();
    int shown1 = 0, shown2 = 0;
    float wait1 = -1, wait2 = -1;
    // No time passes between the requests, so an emote that is still showing must not block the
    // next draw, or the shares below would come out too low.
    for (int i = 0; i < 400; ++i) {
        if (Bubble()->ShowEmo(ai, 1)) ++shown1, wait1 = Bubble()->Wait5s;
        if (Bubble()->ShowEmo(ai, 2)) ++shown2, wait2 = Bubble()->Wait5s;
    }
    // The wait is checked only if the emote appeared, since with a chance of 0 it would still be
    // -1.
    if (shown1 > 0) { EXPECT_FLOAT_EQ(wait1, c.emojeRate.size() > 1 ? c.emojeRate[1] : 0); }
    // The first table entry is a percentage: 25 should give about 100 shows in 400. The spread of
    // such a share is at most 0.025, so 0.08 leaves over three times that for luck.
    EXPECT_NEAR(shown1 / 400.0, (c.emojeRate.empty() ? 0 : c.emojeRate[0]) / 100.0, 0.08);
    EXPECT_NEAR(shown2 / 400.0, c.queueAngerEmo / 100.0, 0.08);
    if (shown2 > 0) { EXPECT_FLOAT_EQ(wait2, 8); }
}

}  // namespace
