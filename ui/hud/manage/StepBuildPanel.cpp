#include "ui/hud/manage/StepBuildPanel.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/ui/UIMgr.h"
#include "mall/layout/LayoutMiss.h"
#include "mall/rooms/shop/ShopRoom.h"
#include "mall/rooms/shop/ShopRoomMgr.h"
#include "mall/rooms/shop/WaitOpen.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

StepBuildPanel::StepBuildPanel() {
    uiLevel = Vantor::UILevel::Front;
    SetFrameHooks(true, false, false);
}

void StepBuildPanel::OnShow(UIDataPtr) {
    running_ = true;
    wait_ = 0;
}

StepBuildPanel::Step StepBuildPanel::BuildNext() {
    auto* mgr = Vantor::PlayerDataMgr::Inst();
    auto& queue = mgr->GetBackupUnlockID();
    while (!queue.empty()) {
        const int id = queue.front();
        const auto record = mgr->GetShopRoomData_toIndex(id - 1, -1);
        ShopRoomMgr* shops = ShopRoomMgr::Existing();
        ShopRoom* shop = shops ? shops->At(id - 1) : nullptr;
        if ((record && record->roomLevel > 0) || (shops && !shop)) {
            // Built already, or no such shop in this mall: nothing is left to build for it.
            if (!record) LayoutMiss::Report("ShopRoom" + std::to_string(id - 1) + " build sign");
            queue.erase(queue.begin());
            continue;
        }
        WaitOpen* sign = shop ? shop->waitOpen.get() : nullptr;
        if (!sign || !sign->gameObject()->activeInHierarchy()) {
            // Its predecessor is still opening (its sign comes with it): try again after the wait.
            // Otherwise the room stays bought, for the next time the list closes.
            return id > 1 && mgr->GetShopRoomData_toIndex(id - 2, -1) ? Step::Wait : Step::Done;
        }
        // The build sign of the room takes the tap as a player's tap would; paid for in the
        // list, the sign builds it without charging again and takes the id off the list.
        sign->RefreshState();
        sign->OnClickWaitOpen();
        if (!queue.empty() && queue.front() == id) {
            engine::Log::Error("StepBuildPanel: bought shop room " + std::to_string(id) + " was not built");
            return Step::Done;
        }
        ++built;
        return Step::Built;
    }
    return Step::Done;
}

void StepBuildPanel::Update() {
    if (!running_) return;
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    if (BuildNext() == Step::Done) {
        running_ = false;
        Vantor::UIMgr::Inst()->HideUI<StepBuildPanel>();
        return;
    }
    wait_ = kWait;
}
