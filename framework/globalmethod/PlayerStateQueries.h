#pragma once
// The few reads of the player's state that the game-wide helpers (GlobalMethod, TopUpMgr)
// make, through the gateway (PlayerDataMgr); with no graph loaded the answer is the neutral one
// (false, 0).
#include "engine/BigInteger.h"

namespace Vantor {
class PlayerData;
}

namespace PlayerStateQueries {

// The loaded graph, or null (never creates the gateway).
Vantor::PlayerData* Data();
// PlayerDataMgr.GetFreeOfAds: the advert-free purchase, or a weekly pass still running.
bool GetFreeOfAds();
// PlayerDataMgr.GetAdministrator: the offline-manager purchase.
bool GetAdministrator();
// PlayerDataMgr.GetGold(-1): the current mall's gold.
engine::BigInteger GetGold();
// PlayerDataMgr.GetAllShopRoomData(-1).Count: the current mall's shop-room records.
int ShopRoomCount();
// PlayerData.chapterData.Count: the malls the player has.
int ChapterCount();
// PlayerDataMgr.GetWorkerAllValue(id).
int GetWorkerAllValue(int workerId);

}  // namespace PlayerStateQueries
