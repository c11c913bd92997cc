/*
 * Moves one saved record round a ring of four states, with Update picking the step for the current
 * state. StartEvent turns ES_Over into ES_Start when the cool-down runs out; from there
 * BeginDispose leads to ES_SettlementIng, or WaitDispose lets the event lapse through EventOver.
 * DisposeIng ends in WaitReceiveReward, which sets ES_SettlementOver, a state in which Update does
 * nothing. EventOver closes the cycle and sets the next cool-down. State and remaining times live
 * in the record, so Init can bring the menu back in line with them.
 */
#include "mall/events/SpecialEventMgr.h"

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "ui/IScreens.h"

namespace Vantor {

namespace {
const char* const kMainMenu = "MainMenuPanel";
const char* const kEventPanel = "AdsEventPanel_Right";

// The kind as the log shows it (its name; a value outside the enum as its number).
std::string TypeName(SpecialEventType t) {
    switch (t) {
        case SpecialEventType::ST_Start: return "ST_Start";
        case SpecialEventType::ST_Event2: return "ST_Event2";
        case SpecialEventType::ST_Event1: return "ST_Event1";
        case SpecialEventType::ST_Down: return "ST_Down";
    }
    return std::to_string(static_cast<int>(t));
}
IScreens& Screens() { return Served<IScreens>::Get(); }
IMainMenuPanel& Menu() { return Served<IMainMenuPanel>::Get(); }
}  // namespace

engine::GameObject* SpecialEventMgr::MonsterParent() {
    if (!monsterParent) monsterParent = engine::Handle<engine::GameObject>(gameObject());
    return monsterParent.get();
}

void SpecialEventMgr::Init() {
    // The -1 stands for the current mall. When there is no record yet, Update keeps asking for
    // one.
    eventSave = PlayerDataMgr::Inst()->GetSpecialEventSave(-1);
    if (eventSave) {
        switch (eventSave->eventState) {
            case EventState::ES_Start: Menu().BeginSpecialEvent(false); break;
            // True tells the menu that the settlement is already running; the open event and the
            // waiting reward pass false.
            case EventState::ES_SettlementIng: Menu().BeginSpecialEvent(true); break;
            case EventState::ES_SettlementOver:
                Menu().BeginSpecialEvent(false);
                Menu().WaitReceiveAward(true);
                break;
            case EventState::ES_Over:
                // A restart during the cool-down begins it again in full (no advert-free factor).
                eventSave->startDownTime = Const_DataGetter::Data().SpecialEventInterval;
                break;
        }
    }
    // Both flags start out blocking the timers, so no countdown runs on a fresh manager until they
    // are changed here or through the pause and focus calls.
    isPause = false;
    focus = true;
}

void SpecialEventMgr::Update() {
    // The frame that fetches the record does nothing else; its state is first handled on the next
    // frame.
    if (!eventSave) {
        eventSave = PlayerDataMgr::Inst()->GetSpecialEventSave(-1);
        return;
    }
    if (!focus) return;
    // A pause holds the cool-down and the open event, but a running settlement counts on
    // regardless. Loss of focus stops all three.
    switch (eventSave->eventState) {
        case EventState::ES_Over:
            if (!isPause) StartEvent();
            break;
        case EventState::ES_SettlementIng: DisposeIng(); break;
        case EventState::ES_Start:
            if (!isPause) WaitDispose();
            break;
        case EventState::ES_SettlementOver: break;
    }
}

void SpecialEventMgr::StartEvent() {
    eventSave->startDownTime -= engine::Time::deltaTime();
    if (eventSave->startDownTime > 0) return;
    // Reached once the cool-down is at or below zero. From the next frame Update runs WaitDispose
    // instead of this method.
    eventSave->eventState = EventState::ES_Start;
    PlayerDataMgr::Inst()->ChangeSpecialEvent(-1);
    curTime = eventSave->waitDisposeTime - 1;
}

void SpecialEventMgr::WaitDispose() {
    eventSave->waitDisposeTime -= engine::Time::deltaTime();
    if (eventSave->waitDisposeTime < curTime + 1) {
        curTime = eventSave->waitDisposeTime - 1;
        if (Screens().Exists(kMainMenu))
            Menu().EventMaintainTime(GlobalMethod::TimeToString(eventSave->waitDisposeTime));
        if (eventSave->waitDisposeTime <= 0) {
            // Without a main menu, EventOver only asks for it and the state stays ES_Start. The
            // time then falls below zero again and a later frame repeats the call.
            EventOver();
            eventSave->waitDisposeTime = 0;
        }
    }
}

void SpecialEventMgr::DisposeIng() {
    eventSave->DisposeDownTime -= engine::Time::deltaTime();
    if (eventSave->DisposeDownTime < curTime + 1) {
        curTime = eventSave->DisposeDownTime - 1;
        if (Screens().Exists(kMainMenu))
            Menu().EventMaintainTime(GlobalMethod::TimeToString(eventSave->DisposeDownTime));
        if (eventSave->DisposeDownTime <= 0) WaitReceiveReward();
    }
}

// Called while the state is still ES_SettlementIng. Leaving early keeps that state and a time at
// or below zero, so DisposeIng comes back here once the panel is hidden.
void SpecialEventMgr::WaitReceiveReward() {
    if (Screens().CheckUIisShow(kEventPanel)) {
        Screens().HideUI(kEventPanel);
        return;  // the reward state follows on the next frame
    }
    eventSave->eventState = EventState::ES_SettlementOver;
    Menu().WaitReceiveAward(false);
}

void SpecialEventMgr::BeginDispose(bool isPlayAd) {
    // Other kinds of event have no settlement countdown here, so the call leaves them unchanged.
    if (!eventSave || eventSave->eventType != SpecialEventType::ST_Event2) return;
    eventSave->eventState = EventState::ES_SettlementIng;
    // An advert halves the time that is left, so 90 seconds become 45. This comes before curTime
    // is set, because curTime is derived from the shortened value.
    if (isPlayAd) eventSave->DisposeDownTime /= 2;
    curTime = eventSave->DisposeDownTime - 1;
}

// Needs the main menu. When it does not exist, the call only shows it and leaves the record
// untouched, so the event is not over until a further call finds the menu.
void SpecialEventMgr::EventOver() {
    isPause = false;
    if (!Screens().Exists(kMainMenu)) {
        Screens().ShowUI(kMainMenu);
        return;  // the event ends on a later call
    }
    Menu().EndSpecialEvent();
    if (eventSave) {
        eventSave->eventState = EventState::ES_Over;
        const auto& c = Const_DataGetter::Data();
        // The factor applies only to players with the advert-free purchase: an interval of 300
        // with a factor of 0.5 gives 150, and other players wait the full 300.
        eventSave->startDownTime =
            c.SpecialEventInterval * (PlayerDataMgr::Inst()->GetFreeOfAds() ? c.BuyFreeAdSpecialEventCDTimeCoe : 1.0f);
    }
    // The original's close hook for the event screens is set by nothing, so none is kept.
}

void SpecialEventMgr::OpenUIPanel() {
    if (!eventSave) return;
    switch (eventSave->eventState) {
        // An open event and a running settlement share a panel, chosen by the kind of event. Kinds
        // without a panel are logged and nothing opens.
        case EventState::ES_Start:
        case EventState::ES_SettlementIng:
            if (eventSave->eventType == SpecialEventType::ST_Event2)
                Screens().ShowUI("AdsEventPanel_Right");
            else if (eventSave->eventType == SpecialEventType::ST_Event1)
                Screens().ShowUI("TurntablePanel");
            else
                engine::Log::Error("事件开始有误:" + TypeName(eventSave->eventType));
            break;
        case EventState::ES_SettlementOver: Screens().ShowUI("AdsEventRewardPanel_Right"); break;
        // During the cool-down there is nothing to show, so the request is ignored.
        case EventState::ES_Over: break;
    }
}

}  // namespace Vantor
