#pragma once
// The three tap-advert offers of the current mall (speed-up, investor, tourist bus): when each
// is put up after its cool-down, how long it stands, and what happens when the player accepts
// it (watching the advert) or lets it lapse. Kinds are visited in turn, one per frame. An offer
// still standing when the game starts again shows again with the time it had left.
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/startup/Singleton.h"
#include "player/Dict.h"
#include "player/SaveEnums.h"
#include "tables/AdsEventRight.h"

class SceneEvent_Bus;
class SceneEvent_Investor;

namespace Vantor {

class TouchAdSave;

class TouchAdMgr : public Singleton<TouchAdMgr> {
public:
    Dict<TouchAdType, std::shared_ptr<TouchAdSave>>* AdSaveDic = nullptr;
    AdsEventRight_PropertyBase touchAd_prop;
    float upspeedTime = 1;
    bool waitUpspeed = false;  // the 1-s wait of the speed-up routine has been built
    engine::Handle<SceneEvent_Bus> sceneEvent_Bus;
    engine::Handle<SceneEvent_Investor> sceneEvent_Investor;
    bool isBegin = false;
    TouchAdType curEvent1 = TouchAdType::T_SpeedUp;
    TouchAdType curEvent2 = TouchAdType::T_SpeedUp;
    float curTime = 0;
    float waitExamineTime = 3;
    float waitInit = 3;

    TouchAdMgr() { SetFrameHooks(true, false, false); }
    void Update() override;
    void OnDisable() override { StopAllCoroutines(); }

    void Init();
    void BeginDisposeIng(TouchAdType _Type);
    void StartEvent(TouchAdType _Type);
    void StartEvent_SetState(TouchAdType _Type);
    void StopEvent(TouchAdType _Type);
    void StopDispose(TouchAdType _Type) { StopEvent(_Type); }
    void PauseEvent(TouchAdType _type, bool _isPause);
    void ChangeScene();
    void UpSpeedShopRoom() {}

    void WaitDispose(TouchAdType type);
    void EventPrecond(TouchAdSave& record);

    // The record of a kind, or null.
    std::shared_ptr<TouchAdSave> Record(TouchAdType type) const;

private:
    // An offer still standing when the game was started again shows again: its side button, the
    // investor's figure, the bus back in its bay.
    void StandAgain(TouchAdType type, const TouchAdSave& record);
    engine::Routine UpSpeedRoutine();
    engine::RoutineId speedUpRoutine_ = 0;
};

}  // namespace Vantor
