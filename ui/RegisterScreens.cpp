#include "ui/RegisterScreens.h"

#include "framework/ui/PanelLayout.h"
#include "ui/hud/HudRegistration.h"
#include "ui/mall/GetResEffPanel.h"
#include "ui/mall/TipsPanel.h"

namespace UiScreens {

void Register() {
    Vantor::RegisterPanelType<TipsPanel>();
    Vantor::RegisterPanelType<GetResEffPanel>();
    UiHud::Register();
}

}  // namespace UiScreens
