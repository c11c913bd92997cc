#pragma once
// What the chapter set-up and the walking routes ask of the agents' managers: the customer
// spawner (AIGenerator serves it), the scene effects and the camera controller (served
// by recording stand-ins, calls going to StandInCalls, until they are built).
#include "agents/StandInAgents.h"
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
};

struct ICameraExcursion {
    virtual ~ICameraExcursion() = default;
    virtual void OnInit() = 0;
    virtual void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) = 0;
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
