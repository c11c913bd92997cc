#include "ui/hud/manage/StepBuildPanel.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/taps/TapHandlers.h"
#include "framework/taps/TagController.h"
#include "framework/ui/UIMgr.h"
#include "mall/IMallScene.h"
#include "mall/layout/LayoutMiss.h"
#include "player/PlayerDataMgr.h"

StepBuildPanel::StepBuildPanel() {
    uiLevel = Vantor::UILevel::Front;
    SetFrameHooks(true, false, false);
}

void StepBuildPanel::OnShow(UIDataPtr) {
    running_ = true;
    wait_ = 0;
}

bool StepBuildPanel::BuildNext() {
    auto& queue = Vantor::PlayerDataMgr::Inst()->GetBackupUnlockID();
    if (queue.empty()) return false;
    const int id = queue.front();
    // The build sign of the room takes the tap as a player's tap would.
    engine::Transform* sign = Vantor::Served<IMallScene>::Get().ShopRoomWaitOpen(id - 1);
    const auto* tap = TapHandlers::Find(TagController::Name(TagTypeName::WaitOpen));
    if (sign && tap)
        tap->handler(sign);
    else
        LayoutMiss::Report("ShopRoom" + std::to_string(id - 1) + " build sign");
    queue.erase(queue.begin());
    ++built;
    return true;
}

void StepBuildPanel::Update() {
    if (!running_) return;
    wait_ -= engine::Time::deltaTime();
    if (wait_ > 0) return;
    if (!BuildNext()) {
        running_ = false;
        Vantor::UIMgr::Inst()->HideUI<StepBuildPanel>();
        return;
    }
    wait_ = kWait;
}
