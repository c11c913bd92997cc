/*
 * Passes the reward screens' requests on to the running mall: effects and camera through their
 * served interfaces, upgrades to the customer spawner, and queries to the car park and the scene.
 * It stores nothing and looks its target up on each call, so the object can be installed before a
 * mall exists.
 */
#include "agents/AIGenerator.h"
#include "agents/IAgentScene.h"
#include "agents/effects/EffectMgr.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "mall/parking/ParkingLotMgr.h"
#include "ui/rewards/IRewardScene.h"

void MallRewardScene::GreneAdminiModel() { Vantor::Served<IEffectMgr>::Get().GreneAdminiModel(); }
void MallRewardScene::UnlockParkingLotEff(int level) { Vantor::Served<IEffectMgr>::Get().UnlockParkingLotEff(level); }
void MallRewardScene::UnlockParkingLotEff2() { Vantor::Served<IEffectMgr>::Get().UnlockParkingLotEff2(); }
void MallRewardScene::SetCamSize(float size) { Vantor::Served<ICameraExcursion>::Get().SetCamSize(size); }

// Outside a mall (no spawner) an upgrade only changes the save; the next spawner reads it.
void MallRewardScene::UpParkingLot() {
    if (AIGenerator* gen = AIGenerator::Existing()) gen->UpParkingLot();
}
void MallRewardScene::UpPerMinute() {
    if (AIGenerator* gen = AIGenerator::Existing()) gen->UpPerMinute();
}

// Reports 0 cars when there is no car park.
int MallRewardScene::GetCurAllCarNum() {
    const ParkingLotMgr* lot = ParkingLotMgr::Existing();
    return lot ? lot->GetCurAllCarNum() : 0;
}

// The flag is a static member, so setting it needs no effect manager instance.
void MallRewardScene::SetWishHouseGold() { EffectMgr::isAddWishHoushGold = true; }

// Keeps the child order, so entry i is the node's child i, and returns an empty list when the node
// is not found. The objects belong to the scene, not to the caller.
std::vector<engine::GameObject*> MallRewardScene::ParkingLotLvTab() {
    std::vector<engine::GameObject*> out;
    if (engine::GameObject* tab = engine::World::Get().Find("parkingLotLvTab"))
        for (size_t i = 0; i < tab->transform()->childCount(); ++i) out.push_back(tab->transform()->GetChild(i)->gameObject());
    return out;
}
