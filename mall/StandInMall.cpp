#include "mall/StandInMall.h"

#include "player/SaveEnums.h"
#include "mall/events/StandInCalls.h"
#include "mall/events/TouchAdMgr.h"

void StandInMall::Door_To_ShopRoom1(Ai_Move* ai) {
    StandInCalls::Record("RoadPathMgr.Door_To_ShopRoom1");
    if (onDoorToShopRoom1) onDoorToShopRoom1(ai);
}

void StandInMall::Reset() {
    ShopRoomWaitOpen = nullptr;
    ToiletsWaitOpen = nullptr;
    CanteenWaitOpen = nullptr;
    CamTo_Office = nullptr;
    CamTo_parking = nullptr;
    RoadPathPoint = nullptr;
    onDoorToShopRoom1 = nullptr;
}

void SceneEvent_Bus::OnInit(std::shared_ptr<Vantor::TouchAdSave> save) {
    touchAdSave = std::move(save);
    StandInCalls::Record("SceneEvent_Bus.OnInit");
}

void SceneEvent_Bus::BeginEvent() { StandInCalls::Record("SceneEvent_Bus.BeginEvent"); }
void SceneEvent_Bus::EventOver() { StandInCalls::Record("SceneEvent_Bus.EventOver"); }
void SceneEvent_Bus::BeginDispose() { StandInCalls::Record("SceneEvent_Bus.BeginDispose"); }

void SceneEvent_Investor::OnInit(std::shared_ptr<Vantor::TouchAdSave> save) {
    touchAdSave = std::move(save);
    StandInCalls::Record("SceneEvent_Investor.OnInit");
}

void SceneEvent_Investor::BeginEvent() {
    StandInCalls::Record("SceneEvent_Investor.BeginEvent");
    Vantor::TouchAdMgr::Inst()->StartEvent_SetState(TouchAdType::T_Investor);
}

void SceneEvent_Investor::EventOver() { StandInCalls::Record("SceneEvent_Investor.EventOver"); }
