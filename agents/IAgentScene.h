#pragma once
// What the chapter set-up, the walking routes, the HUD and the timed systems ask of the agents'
// managers: the customer spawner (AIGenerator serves it), the scene effects (EffectMgr) and the
// camera moves (CameraExcursion, on the chapter's main camera). Without a chapter scene the effects and camera calls are recorded in
// StandInCalls, so a screen or system tested alone can be checked for what it asked.
#include <functional>

#include "agents/AgentTypes.h"
#include "framework/startup/StandIns.h"

class Ai_Move;
class CarAi;
class RoomBase;
namespace engine {
class Transform;
}

struct IAIGenerator {
    virtual ~IAIGenerator() = default;
    virtual void OnInit() = 0;
    virtual void DestroyAi(Ai_Move* ai) = 0;
    // AIGenerator.aiThief is set: the mall's one thief is out.
    virtual bool HasThief() = 0;
    // Spawns the thief from the pool ("AI_Thief") under `point` (local position zero), makes it
    // AIGenerator.aiThief and sets it up in `room` (AiThief.Init, SetRoom).
    virtual void SpawnThief(engine::Transform* point, RoomBase* room) = 0;
};

struct IEffectMgr {
    virtual ~IEffectMgr() = default;
    virtual void OnInit() = 0;
    // The car park's level sparkles with their camera glides (level n; the upper lot).
    virtual void UnlockParkingLotEff(int level) = 0;
    virtual void UnlockParkingLotEff2() = 0;
    // The offline-earnings screen's manager figure: it has no effect.
    virtual void GreneAdminiModel() = 0;
};

struct ICameraExcursion {
    virtual ~ICameraExcursion() = default;
    virtual void OnInit() = 0;
    // The glide that goes with an unlock or upgrade; `done` runs at the end for the kinds that call back.
    virtual void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange,
                                    std::function<void()> done) = 0;
    void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) {
        UpdateChangeCamPos(target, roomIndex, immediateChange, nullptr);
    }
    // Zoom (the default size when negative) and glide in 0.3 s: centred, or above a panel.
    virtual void MoveCamera(engine::Transform* target, float size) = 0;
    virtual void MoveCameOnPanel(engine::Transform* target, float size) = 0;
    // Zoom 20 and glide centred over `time` seconds.
    virtual void MoveCamera1(engine::Transform* target, float time) = 0;
    // Glide centred on `target` over `time` seconds, keeping the zoom.
    virtual void MoveCamera2(engine::Transform* target, float time) = 0;
    virtual void SetCamSize(float size) = 0;
};

// The spawner of the chapter scene (AIGenerator.Inst).
IAIGenerator& AIGeneratorServed();
IEffectMgr& EffectMgrStandIn();
ICameraExcursion& CameraExcursionStandIn();
template <>
inline IAIGenerator& Vantor::Served<IAIGenerator>::StandIn() { return AIGeneratorServed(); }
template <>
inline const char* Vantor::Served<IAIGenerator>::Name() { return "IAIGenerator"; }
template <>
inline IEffectMgr& Vantor::Served<IEffectMgr>::StandIn() { return EffectMgrStandIn(); }
template <>
inline const char* Vantor::Served<IEffectMgr>::Name() { return "IEffectMgr"; }
template <>
inline ICameraExcursion& Vantor::Served<ICameraExcursion>::StandIn() { return CameraExcursionStandIn(); }
template <>
inline const char* Vantor::Served<ICameraExcursion>::Name() { return "ICameraExcursion"; }
