#include "mall/StandInMall.h"

#include "agents/effects/EffectMgr.h"

#include "mall/events/StandInCalls.h"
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
engine::Transform* StandInMall::CamTo_Office() {
    EffectMgr* fx = EffectMgr::Existing();
    SceneModelEffertPos* a = fx ? fx->ModelEffPos.get() : nullptr;
    return a ? a->CamTo_Office.get() : nullptr;
}

engine::Transform* StandInMall::CamTo_parking(int i) {
    EffectMgr* fx = EffectMgr::Existing();
    SceneModelEffertPos* a = fx ? fx->ModelEffPos.get() : nullptr;
    // The sign is tested before the cast, since a negative i would turn into a huge size_t.
    if (!a || i < 0 || static_cast<size_t>(i) >= a->CamTo_parking.size()) return nullptr;
    return a->CamTo_parking[static_cast<size_t>(i)].get();
}
