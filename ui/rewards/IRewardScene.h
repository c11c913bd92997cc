#pragma once
// What the reward and boost screens ask of the mall: the effects and camera (EffectMgr,
// CameraExcursion.SetCamSize), the spawner's rates after an upgrade (AIGenerator.UpParkingLot /
// UpPerMinute), the wish-house gold flag and the cars parked now (ParkingLotMgr.GetCurAllCarNum).
// Tests install a recording double.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "framework/startup/StandIns.h"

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
    // AIGenerator.parkingLotLvTab: the car park's locked-space markers, one per pair of upper
    // spaces, in order.
    virtual std::vector<engine::GameObject*> ParkingLotLvTab() = 0;
};

// The mall scene's answers: the scene's effects, camera, spawner and car park (whichever exist).
class MallRewardScene : public IRewardScene {
public:
    void GreneAdminiModel() override;
    void UnlockParkingLotEff(int level) override;
    void UnlockParkingLotEff2() override;
    void SetCamSize(float size) override;
    void UpParkingLot() override;
    void UpPerMinute() override;
    int GetCurAllCarNum() override;
    void SetWishHouseGold() override;
    // The markers as the chapter scene lays them out (the car park's "parkingLotLvTab" node).
    std::vector<engine::GameObject*> ParkingLotLvTab() override;
};

// Nothing of these is left to build: the interface is always served by the scene's answers.
template <>
inline IRewardScene& Vantor::Served<IRewardScene>::StandIn() {
    static MallRewardScene s;
    return s;
}
template <>
inline const char* Vantor::Served<IRewardScene>::Name() {
    return "IRewardScene";
}
