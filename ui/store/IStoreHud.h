#pragma once
// What the store screens ask of the HUD panels (the top bar's gold-brick counter, the main menu's
// advert-free button), which the HUD folder builds and serves.
#include <string>

#include "framework/startup/StandIns.h"

struct IStoreHud {
    virtual ~IStoreHud() = default;
    // TopmostPanel.ShowGoldBrick / HideGoldBrick.
    virtual void ShowGoldBrick() = 0;
    virtual void HideGoldBrick() = 0;
    // MainMenuPanel.RefresFreeADSButton.
    virtual void RefresFreeADSButton() = 0;
};

namespace Vantor {
// Served by the HUD (ui/hud/HudAccess.h) from the start of the game.
template <> IStoreHud& Served<IStoreHud>::StandIn();
template <> const char* Served<IStoreHud>::Name();
}  // namespace Vantor
