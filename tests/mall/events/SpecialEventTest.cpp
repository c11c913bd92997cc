#include "player/MallEventRecords.h"
#include "player/PlayerRecords.h"
#include "mall/events/SpecialEventMgr.h"
#include "tests/mall/events/EventsTestEnv.h"

using Vantor::SpecialEventMgr;

namespace {

class SpecialEventTest : public events_test::EventsTest {
public:
    SpecialEventMgr* Events() { return SpecialEventMgr::Inst(); }
    Vantor::SpecialEventSave& Save() { return *Mall()->specialEventSave; }
    void BuyAdsFree() { Mgr()->GetStoreData()->buyAdsFree = true; }
};

}  // namespace

// A new save waits the full interval, then opens an income event; the events alternate, each
// open period lapsing into a new cool-down, shortened for a player without adverts.
TEST_F(SpecialEventTest, CycleOfStatesAndIntervals) {
    Events()->Init();
    ASSERT_EQ(Save().eventState, EventState::ES_Over);
    EXPECT_FLOAT_EQ(Save().startDownTime, 100);
    Frames(99.5f);
    EXPECT_EQ(Save().eventState, EventState::ES_Over);
    Frames(1);
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_EQ(Save().eventType, SpecialEventType::ST_Event2);
    EXPECT_NEAR(Save().waitDisposeTime, 50, 1);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.BeginSpecialEvent false"), 1u);
    EXPECT_EQ(StandInCalls::Last("MainMenuPanel.EventMaintainTime"), "MainMenuPanel.EventMaintainTime 00:49");

    // Nobody starts it: the open period lapses and the cool-down starts in full.
    Frames(50);
    EXPECT_EQ(Save().eventState, EventState::ES_Over);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.EndSpecialEvent"), 1u);
    EXPECT_GT(Save().startDownTime, 99);
    Frames(100);
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_EQ(Save().eventType, SpecialEventType::ST_Event1);
    EXPECT_NEAR(Save().waitDisposeTime, 60, 1);

    // With the advert-free item the next cool-down is halved.
    BuyAdsFree();
    Frames(60.5f);
    ASSERT_EQ(Save().eventState, EventState::ES_Over);
    EXPECT_NEAR(Save().startDownTime, 50, 1.5f);
    Frames(50.5f);
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_EQ(Save().eventType, SpecialEventType::ST_Event2);
}

// A restart during the cool-down begins it again in full, advert-free or not.
TEST_F(SpecialEventTest, RestartDuringCoolDownUsesTheFullInterval) {
    BuyAdsFree();
    Save().eventState = EventState::ES_Over;
    Save().startDownTime = 3;
    Events()->Init();
    EXPECT_FLOAT_EQ(Save().startDownTime, 100);
}

// Started, the income event counts down even while a panel pauses the manager; its end waits
// for the event panel to close, then the reward waits to be collected.
TEST_F(SpecialEventTest, SettlementCountdownAndReward) {
    Events()->Init();
    Frames(101);
    ASSERT_EQ(Save().eventState, EventState::ES_Start);
    // The event panel: paused while shown in ES_Start, so the open period does not run out.
    StandInScreens::Get().ShowUI("AdsEventPanel_Right");
    Events()->PauseEvent();
    const float left = Save().waitDisposeTime;
    Frames(80);
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_FLOAT_EQ(Save().waitDisposeTime, left);
    // The start button: the period of the variant, then the start.
    Save().DisposeDownTime = 30;
    Events()->BeginDispose(false);
    EXPECT_EQ(Save().eventState, EventState::ES_SettlementIng);
    Frames(29.5f);
    EXPECT_EQ(Save().eventState, EventState::ES_SettlementIng);
    Frames(1);
    // The panel was still up: closed first, the reward state on the next frame.
    EXPECT_EQ(StandInCalls::Count("UIMgr.HideUI AdsEventPanel_Right"), 1u);
    EXPECT_FALSE(StandInScreens::Get().CheckUIisShow("AdsEventPanel_Right"));
    EXPECT_EQ(Save().eventState, EventState::ES_SettlementOver);
    EXPECT_EQ(StandInCalls::Count("MainMenuPanel.WaitReceiveAward false"), 1u);
    Frames(500);
    EXPECT_EQ(Save().eventState, EventState::ES_SettlementOver);
    Events()->OpenUIPanel();
    EXPECT_EQ(StandInCalls::Last("UIMgr.ShowUI"), "UIMgr.ShowUI AdsEventRewardPanel_Right");
    // The reward panel pays and ends the event.
    Events()->EventOver();
    EXPECT_EQ(Save().eventState, EventState::ES_Over);
    EXPECT_FLOAT_EQ(Save().startDownTime, 100);
}

TEST_F(SpecialEventTest, StartOnlyForIncomeEventsAndAdvertHalves) {
    Events()->Init();
    Save().eventState = EventState::ES_Start;
    Save().eventType = SpecialEventType::ST_Event1;
    Save().DisposeDownTime = 30;
    Events()->BeginDispose(true);
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_FLOAT_EQ(Save().DisposeDownTime, 30);
    Save().eventType = SpecialEventType::ST_Event2;
    Events()->BeginDispose(true);
    EXPECT_EQ(Save().eventState, EventState::ES_SettlementIng);
    EXPECT_FLOAT_EQ(Save().DisposeDownTime, 15);
}

// Without the main menu the end shows it first and happens on a later call.
TEST_F(SpecialEventTest, EventOverWaitsForTheMainMenu) {
    StandInScreens::Get().Reset();
    Events()->Init();
    Save().eventState = EventState::ES_Start;
    Events()->EventOver();
    EXPECT_EQ(Save().eventState, EventState::ES_Start);
    EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI MainMenuPanel"), 1u);
    Events()->EventOver();
    EXPECT_EQ(Save().eventState, EventState::ES_Over);
}

TEST_F(SpecialEventTest, PanelsByStateAndKind) {
    Events()->Init();
    struct Case {
        EventState state;
        SpecialEventType type;
        const char* panel;  // null: none
    };
    const Case cases[] = {
        {EventState::ES_Start, SpecialEventType::ST_Event2, "AdsEventPanel_Right"},
        {EventState::ES_SettlementIng, SpecialEventType::ST_Event2, "AdsEventPanel_Right"},
        {EventState::ES_Start, SpecialEventType::ST_Event1, "TurntablePanel"},
        {EventState::ES_SettlementOver, SpecialEventType::ST_Event1, "AdsEventRewardPanel_Right"},
        {EventState::ES_Over, SpecialEventType::ST_Event2, nullptr},
        {EventState::ES_Start, SpecialEventType::ST_Start, nullptr},
    };
    for (const auto& c : cases) {
        StandInCalls::Reset();
        engine::LogCapture log;
        Save().eventState = c.state;
        Save().eventType = c.type;
        Events()->OpenUIPanel();
        if (c.panel) {
            EXPECT_EQ(StandInCalls::Last("UIMgr.ShowUI"), std::string("UIMgr.ShowUI ") + c.panel);
        } else {
            EXPECT_EQ(StandInCalls::Count("UIMgr.ShowUI"), 0u);
        }
        if (c.type == SpecialEventType::ST_Start) {
            EXPECT_EQ(log.Count("事件开始有误:ST_Start"), 1u);
        }
    }
}

// Set-up restores the main menu's button by the saved state.
TEST_F(SpecialEventTest, InitRestoresTheButton) {
    Save().eventState = EventState::ES_SettlementOver;
    Events()->Init();
    EXPECT_EQ(StandInCalls::calls,
              (std::vector<std::string>{"MainMenuPanel.BeginSpecialEvent false", "MainMenuPanel.WaitReceiveAward true"}));
    StandInCalls::Reset();
    Save().eventState = EventState::ES_SettlementIng;
    Events()->Init();
    EXPECT_EQ(StandInCalls::calls, (std::vector<std::string>{"MainMenuPanel.BeginSpecialEvent true"}));
}
