#include "ui/RegisterScreens.h"

#include "framework/ui/PanelLayout.h"
#include "ui/hud/HudRegistration.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/TipsPanel.h"
#include "ui/store/UiStore.h"
#include "ui/rewards/RewardsRegistration.h"
#include "ui/rooms/UiRooms.h"

namespace UiScreens {

void Register() {
    Vantor::RegisterPanelType<TipsPanel>();
    Vantor::RegisterPanelType<GetResEffPanel>();
    UiStore::Register();
    UiRewards::Register();
    UiHud::Register();
    UiRooms::Register();
}

}  // namespace UiScreens
