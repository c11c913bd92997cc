#pragma once
// What the reward and boost screens ask of the mall's effects, camera and customer generator:
// EffectMgr.GreneAdminiModel / UnlockParkingLotEff(2) and CameraExcursion.SetCamSize reach the
// scene's effects and camera (agents/IAgentScene.h), ParkingLotMgr.GetCurAllCarNum the car park;
// AIGenerator.UpParkingLot / UpPerMinute and the wish-house flag are still recorded in StandInCalls.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include "agents/IAgentScene.h"
#include "mall/parking/ParkingLotMgr.h"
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
    // AIGenerator.parkingLotLvTab: the car park's locked-space markers, one per pair of upper
    // spaces, in order.
    virtual std::vector<engine::GameObject*> ParkingLotLvTab() = 0;
};

// STAND-IN for the generator's and the car park's parts; the effects and the camera are real.
class StandInRewardScene : public IRewardScene {
public:
    void GreneAdminiModel() override { Vantor::Served<IEffectMgr>::Get().GreneAdminiModel(); }
    void UnlockParkingLotEff(int level) override { Vantor::Served<IEffectMgr>::Get().UnlockParkingLotEff(level); }
    void UnlockParkingLotEff2() override { Vantor::Served<IEffectMgr>::Get().UnlockParkingLotEff2(); }
    void SetCamSize(float size) override { Vantor::Served<ICameraExcursion>::Get().SetCamSize(size); }
    void UpParkingLot() override { StandInCalls::Record("AIGenerator.UpParkingLot"); }
    void UpPerMinute() override { StandInCalls::Record("AIGenerator.UpPerMinute"); }
    int GetCurAllCarNum() override {
        const ParkingLotMgr* lot = ParkingLotMgr::Existing();
        return lot ? lot->GetCurAllCarNum() : 0;
    }
    void SetWishHouseGold() override { StandInCalls::Record("AIGenerator.wishHouseGold"); }
    // The markers as the chapter scene lays them out (the car park's "parkingLotLvTab" node).
    std::vector<engine::GameObject*> ParkingLotLvTab() override {
        std::vector<engine::GameObject*> out;
        if (engine::GameObject* tab = engine::World::Get().Find("parkingLotLvTab"))
            for (size_t i = 0; i < tab->transform()->childCount(); ++i)
                out.push_back(tab->transform()->GetChild(i)->gameObject());
        return out;
    }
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
