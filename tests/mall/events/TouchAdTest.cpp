#include "framework/helpers/DataTimeHelp.h"
#include "mall/StandInMall.h"
#include "player/MallEventRecords.h"
#include "player/PlayerRecords.h"
#include "mall/events/SceneEvents.h"
#include "mall/events/TouchAdMgr.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::TouchAdMgr;

namespace {

class TouchAdTest : public events_test::EventsTest {
public:
    void SetUp() override {
        EventsTest::SetUp();
        Data().CurGameGuide = static_cast<int>(GuideStep::guideOver);
        // The investor's figure and head marker (no bus model: the bus event has no vehicle).
        WriteTemplate("Event_Investor", R"({"name": "investor"}, {"name": "headUI"})");
    }
    TouchAdMgr* Ads() { return TouchAdMgr::Inst(); }
    Vantor::TouchAdSave& Rec(TouchAdType t) { return *Ads()->Record(t); }
    void SecondShopRoom() { Mall()->classRoomSave.push_back(std::make_shared<Vantor::ClassRoomSave>(2)); }
};

}  // namespace

// Each kind is examined every 9 s: the first offer needs its initial cool-down, and the bus
// needs the second shop room (without it, its first offer keeps the initial cool-down).
TEST_F(TouchAdTest, FirstOffersAfterTheInitialCoolDowns) {
    Ads()->Init();
    ASSERT_TRUE(Ads()->isBegin);
    ASSERT_TRUE(Ads()->sceneEvent_Bus && Ads()->sceneEvent_Investor);
    EXPECT_EQ(Ads()->sceneEvent_Bus->AdSave, Ads()->Record(TouchAdType::T_Bus));
    EXPECT_EQ(Ads()->sceneEvent_Investor->AdSave, Ads()->Record(TouchAdType::T_Investor));
    Frames(11.5f);
    EXPECT_EQ(Rec(TouchAdType::T_SpeedUp).touchAdState, TouchAdState::Over);  // seen at 3 s with 3 < 10
    Frames(1);
    EXPECT_EQ(Rec(TouchAdType::T_SpeedUp).touchAdState, TouchAdState::Start);
    EXPECT_FALSE(Rec(TouchAdType::T_SpeedUp).frist);
    EXPECT_NEAR(Rec(TouchAdType::T_SpeedUp).OverDownTime, 20, 0.5f);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.StartAdEvent 0"), 1u);
    Frames(3);
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Start);
    ASSERT_TRUE(Ads()->sceneEvent_Investor->headUI);
    EXPECT_TRUE(Ads()->sceneEvent_Investor->headUI->activeSelf()) << "the investor is shown with its marker";
    Frames(30);
    EXPECT_EQ(Rec(TouchAdType::T_Bus).touchAdState, TouchAdState::Over);
    EXPECT_TRUE(Rec(TouchAdType::T_Bus).frist);
    EXPECT_LT(Rec(TouchAdType::T_Bus).OverDownTime, 900) << "no bus drive-in was started";
}

// After an offer ends the next waits TriggerCooldown, halved for an advert-free player.
TEST_F(TouchAdTest, LaterOffersWaitTheTriggerCoolDownWithTheAdvertFreeFactor) {
    for (bool adsFree : {false, true}) {
        SCOPED_TRACE(adsFree ? "advert-free" : "adverts");
        Mgr()->GetStoreData()->buyAdsFree = adsFree;
        Ads()->Init();
        auto& speed = Rec(TouchAdType::T_SpeedUp);
        speed.frist = false;
        Ads()->StopEvent(TouchAdType::T_SpeedUp);
        Frames(30);
        EXPECT_EQ(speed.touchAdState, adsFree ? TouchAdState::Start : TouchAdState::Over);
        Frames(20);
        EXPECT_EQ(speed.touchAdState, TouchAdState::Start);
        Ads()->ChangeScene();
        Mall()->touchAdSave.reset();
    }
}

// A standing offer lapses when its countdown runs out (visited every third frame); while its
// panel is open it does not.
TEST_F(TouchAdTest, StandingOfferLapsesUnlessPaused) {
    Ads()->Init();
    Ads()->StartEvent(TouchAdType::T_Investor);
    ASSERT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Start);
    Ads()->PauseEvent(TouchAdType::T_Investor, true);
    Frames(100);
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Start);
    Ads()->PauseEvent(TouchAdType::T_Investor, false);
    Frames(59);
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Start);
    Frames(2);
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Over);
    EXPECT_FALSE(Ads()->sceneEvent_Investor->headUI->activeSelf()) << "the investor's event is over";
    EXPECT_GE(StandInCalls::Count("MainMenuPanel.StopAdEvent 1"), 1u);
    EXPECT_LT(Rec(TouchAdType::T_Investor).OverTime, 1.0f);  // the cool-down restarted
}

// Reopened after the offer's duration in real time it is gone; sooner, it stands with what it
// had left. A speed-up saved while running resumes with its seconds.
TEST_F(TouchAdTest, RestartLapseAndResumedSpeedUp) {
    auto& dic = *Mgr()->GetAllTouchAdSaveList(-1);
    auto investor = *Vantor::DictFind(dic, TouchAdType::T_Investor);
    auto bus = *Vantor::DictFind(dic, TouchAdType::T_Bus);
    auto speed = *Vantor::DictFind(dic, TouchAdType::T_SpeedUp);
    investor->touchAdState = TouchAdState::Start;
    investor->StartTime = DataTimeHelp::Now().AddSeconds(-25);
    bus->touchAdState = TouchAdState::Start;
    bus->StartTime = DataTimeHelp::Now().AddSeconds(-5);
    bus->OverDownTime = 7;
    speed->touchAdState = TouchAdState::inProgress;
    speed->upSpeedDownTime = 3;
    speed->isPause = true;
    Ads()->Init();
    EXPECT_EQ(investor->touchAdState, TouchAdState::Over);
    EXPECT_EQ(bus->touchAdState, TouchAdState::Start);
    EXPECT_FLOAT_EQ(bus->OverDownTime, 7);
    EXPECT_FALSE(speed->isPause);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.OpenUpSeedUI true"), 1u);
    Frames(2.5f);
    EXPECT_EQ(speed->touchAdState, TouchAdState::inProgress);
    Frames(1);
    EXPECT_EQ(speed->touchAdState, TouchAdState::Over);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.OpenUpSeedUI false"), 1u);
}

// Accepting: the speed-up runs its seconds (keeping seconds it already has), the investor ends
// at once, the bus hands its passengers over and ends.
TEST_F(TouchAdTest, AcceptedOffers) {
    SecondShopRoom();
    Ads()->Init();
    auto& speed = Rec(TouchAdType::T_SpeedUp);
    Ads()->StartEvent(TouchAdType::T_SpeedUp);
    speed.upSpeedDownTime = -1;
    Ads()->BeginDisposeIng(TouchAdType::T_SpeedUp);
    EXPECT_EQ(speed.touchAdState, TouchAdState::inProgress);
    EXPECT_FLOAT_EQ(speed.upSpeedDownTime, 5);  // RewardFactor[0]
    EXPECT_TRUE(Mgr()->CheckUpRevenue(-1));
    Frames(4.5f);
    EXPECT_EQ(speed.touchAdState, TouchAdState::inProgress);
    EXPECT_EQ(StandInCalls::Last("MainMenuPanel.SetUpSpeedFilled"), "MainMenuPanel.SetUpSpeedFilled 1");
    Frames(1);
    EXPECT_EQ(speed.touchAdState, TouchAdState::Over);
    EXPECT_FALSE(Mgr()->CheckUpRevenue(-1));

    Ads()->StartEvent(TouchAdType::T_Investor);
    Ads()->BeginDisposeIng(TouchAdType::T_Investor);
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Over);

    Ads()->StartEvent(TouchAdType::T_Bus);
    EXPECT_EQ(Rec(TouchAdType::T_Bus).touchAdState, TouchAdState::Start);
    EXPECT_FLOAT_EQ(Rec(TouchAdType::T_Bus).OverDownTime, 1000);
    Ads()->StartEvent_SetState(TouchAdType::T_Bus);  // the bus has parked
    EXPECT_FLOAT_EQ(Rec(TouchAdType::T_Bus).OverDownTime, 20);
    Rec(TouchAdType::T_Bus).surplusConsumersCount = 2;
    Ads()->BeginDisposeIng(TouchAdType::T_Bus);
    Frame();
    EXPECT_EQ(Rec(TouchAdType::T_Bus).surplusConsumersCount, 1) << "the passengers begin to come out";
    EXPECT_EQ(Rec(TouchAdType::T_Bus).touchAdState, TouchAdState::Over);
}

// The bus is offered once the second shop room exists.
TEST_F(TouchAdTest, BusNeedsTheSecondShopRoom) {
    SecondShopRoom();
    Ads()->Init();
    Frames(9.5f);
    EXPECT_EQ(Rec(TouchAdType::T_Bus).touchAdState, TouchAdState::Start);
    EXPECT_GT(Rec(TouchAdType::T_Bus).OverDownTime, 900) << "the bus is driving in";
}

// Offers begin only after the first tutorial part; a second start while running is refused.
TEST_F(TouchAdTest, StartConditions) {
    Data().CurGameGuide = static_cast<int>(GuideStep::GuideTask);
    Ads()->Init();
    EXPECT_FALSE(Ads()->isBegin);
    Data().CurGameGuide = static_cast<int>(GuideStep::guideOver);
    Ads()->Init();
    EXPECT_TRUE(Ads()->isBegin);
    engine::LogCapture log;
    Ads()->Init();
    EXPECT_EQ(log.Count("触发事件正在运行,又开启运行"), 1u);
}

// Records that cannot be fetched stop the offers, with a retry every 3 s.
TEST_F(TouchAdTest, MissingRecordsAreRetried) {
    Ads()->Init();
    Ads()->AdSaveDic = nullptr;
    Data().curChapter = 2;  // no such mall
    engine::LogCapture log;
    Frames(1);
    EXPECT_GE(log.Count("触发事件Update中获取失败,停止运行,3秒后重新开始"), 1u);
    EXPECT_EQ(Ads()->AdSaveDic, nullptr);
    Data().curChapter = 1;
    Frame();
    EXPECT_NE(Ads()->AdSaveDic, nullptr);
}

// Reopened within their time, standing offers show again with the time they had left: each side
// button, the investor's figure with its marker; the bus comes back to its bay (without a bus
// model here, its button shows at once). One whose time has passed shows nothing.
TEST_F(TouchAdTest, StandingOffersShowAgainAfterAQuickRestart) {
    auto& dic = *Mgr()->GetAllTouchAdSaveList(-1);
    const std::pair<TouchAdType, float> standing[] = {
        {TouchAdType::T_SpeedUp, 40}, {TouchAdType::T_Investor, 30}, {TouchAdType::T_Bus, 20}};
    for (const auto& [type, left] : standing) {
        auto r = *Vantor::DictFind(dic, type);
        r->touchAdState = TouchAdState::Start;
        r->StartTime = DataTimeHelp::Now().AddSeconds(-5);
        r->OverDownTime = left;
    }
    Ads()->Init();
    for (const char* kind : {"0", "1", "2"})
        EXPECT_EQ(StandInCalls::Count(std::string("MainMenuPanel.StartAdEvent ") + kind), 1u) << "button " << kind;
    ASSERT_TRUE(Ads()->sceneEvent_Investor->headUI);
    EXPECT_TRUE(Ads()->sceneEvent_Investor->headUI->activeSelf()) << "the investor stands again";
    EXPECT_FLOAT_EQ(Rec(TouchAdType::T_Investor).OverDownTime, 30);
    EXPECT_FALSE(Rec(TouchAdType::T_Bus).isPause);
    Frames(91);  // a standing offer's time runs at a third of the game's (each kind every third frame)
    EXPECT_EQ(Rec(TouchAdType::T_Investor).touchAdState, TouchAdState::Over) << "its time left, not a new minute";
    EXPECT_EQ(Rec(TouchAdType::T_SpeedUp).touchAdState, TouchAdState::Start);

    // Away longer than the offer's duration: lapsed, nothing shown.
    Ads()->ChangeScene();
    StandInCalls::calls.clear();
    auto speed = *Vantor::DictFind(dic, TouchAdType::T_SpeedUp);
    speed->StartTime = DataTimeHelp::Now().AddSeconds(-61);
    Ads()->Init();
    EXPECT_EQ(speed->touchAdState, TouchAdState::Over);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.StartAdEvent 0"), 0u);
}
