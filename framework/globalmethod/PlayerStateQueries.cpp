/*
 * Guards reads of the player's state by checking that the gateway exists and that its graph is
 * loaded before asking for anything. The gateway is looked up again on each call, so answers
 * change from neutral to real once a save is loaded. The pointer from Data is borrowed and should
 * not be kept across a reload.
 */
#include "framework/globalmethod/PlayerStateQueries.h"

#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace PlayerStateQueries {

Vantor::PlayerData* Data() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->data.get() : nullptr;
}

bool GetFreeOfAds() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data && mgr->GetFreeOfAds();
}

bool GetAdministrator() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data && mgr->GetAdministrator();
}

engine::BigInteger GetGold() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data ? mgr->GetGold(-1) : engine::BigInteger(0);
}

int ShopRoomCount() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data) return 0;
    return static_cast<int>(mgr->GetAllShopRoomData(-1).size());
}

int ChapterCount() {
    Vantor::PlayerData* d = Data();
    // The chapter list can be missing even in a loaded graph, so it has its own check.
    return d && d->chapterData ? static_cast<int>(d->chapterData->size()) : 0;
}

int GetWorkerAllValue(int workerId) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data ? mgr->GetWorkerAllValue(workerId) : 0;
}

}  // namespace PlayerStateQueries
