#pragma once
// What the reward and boost screens ask of the mall's effects, camera and customer generator,
// which are built by the agents' work: EffectMgr.GreneAdminiModel / UnlockParkingLotEff(2),
// CameraExcursion.SetCamSize, AIGenerator.UpParkingLot / UpPerMinute, ParkingLotMgr.GetCurAllCarNum.
// Until then a stand-in
// records each call in StandInCalls.
#include <string>

#include "framework/startup/StandIns.h"
#include "mall/events/StandInCalls.h"

struct IRewardScene {
    virtual ~IRewardScene() = default;
    virtual void GreneAdminiModel() = 0;
    virtual void UnlockParkingLotEff(int level) = 0;
    virtual void UnlockParkingLotEff2() = 0;
    virtual void SetCamSize(float size) = 0;
    virtual void UpParkingLot() = 0;
    virtual void UpPerMinute() = 0;
    // ParkingLotMgr.GetCurAllCarNum: the cars parked now.
    virtual int GetCurAllCarNum() = 0;
    // The mall's wish-house gold flag (the generator's).
    virtual void SetWishHouseGold() = 0;
};

// STAND-IN, to be replaced by the agents' effect manager, camera and generator.
class StandInRewardScene : public IRewardScene {
public:
    void GreneAdminiModel() override { StandInCalls::Record("EffectMgr.GreneAdminiModel"); }
    void UnlockParkingLotEff(int level) override {
        StandInCalls::Record("EffectMgr.UnlockParkingLotEff " + std::to_string(level));
    }
    void UnlockParkingLotEff2() override { StandInCalls::Record("EffectMgr.UnlockParkingLotEff2"); }
    void SetCamSize(float size) override { StandInCalls::Record("CameraExcursion.SetCamSize " + std::to_string(size)); }
    void UpParkingLot() override { StandInCalls::Record("AIGenerator.UpParkingLot"); }
    void UpPerMinute() override { StandInCalls::Record("AIGenerator.UpPerMinute"); }
    int GetCurAllCarNum() override { return 0; }
    void SetWishHouseGold() override { StandInCalls::Record("AIGenerator.wishHouseGold"); }
};

template <>
inline IRewardScene& Vantor::Served<IRewardScene>::StandIn() {
    static StandInRewardScene s;
    return s;
}
template <>
inline const char* Vantor::Served<IRewardScene>::Name() {
    return "IRewardScene";
}
