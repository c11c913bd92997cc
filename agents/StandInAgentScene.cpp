// STAND-INS for the agents later issues build (cars, scene effects, camera moves): they record
// each call in StandInCalls.
#include "agents/IAgentScene.h"
#include "mall/events/StandInCalls.h"

namespace {

class StandInCarAgents : public ICarAgents {
public:
    CarAi* SpawnCar(int index, float) override {
        StandInCalls::Record("CarAi.OnInit " + std::to_string(index));
        return nullptr;
    }
};

class StandInEffectMgr : public IEffectMgr {
public:
    void OnInit() override { StandInCalls::Record("EffectMgr.OnInit"); }
};

class StandInCameraExcursion : public ICameraExcursion {
public:
    void OnInit() override { StandInCalls::Record("CameraExcursion.OnInit"); }
    void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange) override {
        StandInCamera::UpdateChangeCamPos(target, roomIndex, immediateChange);
    }
};

}  // namespace

ICarAgents& CarAgentsStandIn() {
    static StandInCarAgents s;
    return s;
}
IEffectMgr& EffectMgrStandIn() {
    static StandInEffectMgr s;
    return s;
}
ICameraExcursion& CameraExcursionStandIn() {
    static StandInCameraExcursion s;
    return s;
}
