#include "mall/StandInMall.h"

#include "agents/effects/EffectMgr.h"

#include "mall/events/StandInCalls.h"
#include "mall/events/TouchAdMgr.h"
#include "player/SaveEnums.h"
#include "tables/AllTables.h"

namespace Vantor {
template <> IMallScene& Served<IMallScene>::StandIn() { return StandInMall::Get(); }
template <> const char* Served<IMallScene>::Name() { return "IMallScene"; }
}  // namespace Vantor

StandInMall& StandInMall::Get() {
    static StandInMall s;
    return s;
}

int StandInMall::AllRoomCount() { return StoreAreaBasic_DataGetter::GetArrayLenth(); }

void StandInMall::UnlockWorker(int roomIndex) {
    StandInCalls::Record("ShopRoomMgr.UnlockWorker " + std::to_string(roomIndex));
}

void StandInMall::Door_To_ShopRoom1(Ai_Move*) { StandInCalls::Record("RoadPathMgr.Door_To_ShopRoom1"); }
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

engine::Transform* StandInMall::CamTo_Office() {
    EffectMgr* fx = EffectMgr::Existing();
    SceneModelEffertPos* a = fx ? fx->ModelEffPos.get() : nullptr;
    return a ? a->CamTo_Office.get() : nullptr;
}

engine::Transform* StandInMall::CamTo_parking(int i) {
    EffectMgr* fx = EffectMgr::Existing();
    SceneModelEffertPos* a = fx ? fx->ModelEffPos.get() : nullptr;
    if (!a || i < 0 || static_cast<size_t>(i) >= a->CamTo_parking.size()) return nullptr;
    return a->CamTo_parking[static_cast<size_t>(i)].get();
}
