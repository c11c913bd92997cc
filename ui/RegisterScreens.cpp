/*
 * Registers the tips and reward panels and their pooled pieces directly, then hands over to the
 * store, rewards, HUD and room folders, whose own Register functions add theirs.
 */
#include "ui/RegisterScreens.h"

#include "framework/ui/PanelLayout.h"
#include "ui/hud/HudRegistration.h"
#include "engine/core/ComponentRegistry.h"
#include "ui/mall/AddResAnim.h"
#include "ui/mall/ComTipsTrans.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/ResItem.h"
#include "ui/mall/TipsPanel.h"
#include "ui/store/UiStore.h"
#include "ui/rewards/RewardsRegistration.h"
#include "ui/rooms/UiRooms.h"

namespace UiScreens {

void Register() {
    Vantor::RegisterPanelType<TipsPanel>();
    Vantor::RegisterPanelType<GetResEffPanel>();
    // The pooled pieces of the tips and the reward flights.
    auto& reg = engine::ComponentRegistry::Get();
    // The strings are the names these types are registered under, separate from the C++ names;
    // hideTime is the one member exposed here.
    reg.Register<ResItem>("ResItem").Field("hideTime", &ResItem::hideTime);
    reg.Register<AddResAnim>("AddResAnim");
    reg.Register<ComTipsTrans>("ComTipsTrans");
    UiStore::Register();
    UiRewards::Register();
    UiHud::Register();
    UiRooms::Register();
}

}  // namespace UiScreens
