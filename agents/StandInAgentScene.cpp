// STAND-INS for the agents later issues build (scene effects, camera moves): they record
// each call in StandInCalls.
#include "agents/IAgentScene.h"
#include "mall/events/StandInCalls.h"

namespace {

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

IEffectMgr& EffectMgrStandIn() {
    static StandInEffectMgr s;
    return s;
}
ICameraExcursion& CameraExcursionStandIn() {
    static StandInCameraExcursion s;
    return s;
}
