// The recording fallbacks of the agents' scene managers: the scene effects and camera moves
// wherever no chapter scene provides them (a screen or a timed system tested on its own). Each
// call is recorded in StandInCalls.
#include "agents/IAgentScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "mall/events/StandInCalls.h"

namespace {

// Methods without a parameter record just their name; UnlockParkingLotEff adds the level after one
// space, so level 2 gives "EffectMgr.UnlockParkingLotEff 2".
class StandInEffectMgr : public IEffectMgr {
public:
    void OnInit() override { StandInCalls::Record("EffectMgr.OnInit"); }
    void UnlockParkingLotEff(int level) override {
        StandInCalls::Record("EffectMgr.UnlockParkingLotEff " + std::to_string(level));
    }
    void UnlockParkingLotEff2() override { StandInCalls::Record("EffectMgr.UnlockParkingLotEff2"); }
    void GreneAdminiModel() override { StandInCalls::Record("EffectMgr.GreneAdminiModel"); }
};

// A null target is written as "none", so a move without a target still leaves an entry instead of
// dereferencing null.
std::string NameOf(engine::Transform* t) { return t ? t->gameObject()->name() : std::string("none"); }

// The using line keeps the base's three-argument UpdateChangeCamPos callable on this class; the
// override below would otherwise hide it.
class StandInCameraExcursion : public ICameraExcursion {
public:
    using ICameraExcursion::UpdateChangeCamPos;
    void OnInit() override { StandInCalls::Record("CameraExcursion.OnInit"); }
    // The callback is neither kept nor run, so nothing that waits for the end of the glide goes on
    // here. The kind is recorded as its enum number.
    void UpdateChangeCamPos(CamToTrans target, int roomIndex, bool immediateChange, std::function<void()>) override {
        StandInCalls::Record("CameraExcursion.UpdateChangeCamPos " + std::to_string(static_cast<int>(target)) + " " +
                             std::to_string(roomIndex) + (immediateChange ? " immediate" : ""));
    }
    // The cast cuts the size towards zero: 7.5 is recorded as 7. A negative size stays negative,
    // as the default size is not filled in here.
    void MoveCamera(engine::Transform* target, float size) override {
        StandInCalls::Record("CameraExcursion.MoveCamera " + NameOf(target) + " " + std::to_string(static_cast<int>(size)));
    }
    void MoveCameOnPanel(engine::Transform* target, float size) override {
        StandInCalls::Record("CameraExcursion.MoveCameOnPanel " + NameOf(target) + " " +
                             std::to_string(static_cast<int>(size)));
    }
    // The time keeps the six decimals of std::to_string, so 0.5 is recorded as "0.500000".
    void MoveCamera1(engine::Transform* target, float time) override {
        StandInCalls::Record("CameraExcursion.MoveCamera1 " + NameOf(target) + " " + std::to_string(time));
    }
    void MoveCamera2(engine::Transform* target, float time) override {
        StandInCalls::Record("CameraExcursion.MoveCamera2 " + NameOf(target) + " " + std::to_string(time));
    }
    void SetCamSize(float size) override { StandInCalls::Record("CameraExcursion.SetCamSize " + std::to_string(size)); }
};

}  // namespace

// Built on the first call and shared by every later one.
IEffectMgr& EffectMgrStandIn() {
    static StandInEffectMgr s;
    return s;
}
ICameraExcursion& CameraExcursionStandIn() {
    static StandInCameraExcursion s;
    return s;
}
