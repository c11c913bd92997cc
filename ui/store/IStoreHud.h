#pragma once
// What the store screens ask of the HUD panels (the top bar's gold-brick counter, the main menu's
// advert-free button), which the HUD folder builds. Served by a stand-in that records each call
// until the HUD installs itself.
#include <string>
#include <vector>

#include "framework/startup/StandIns.h"

struct IStoreHud {
    virtual ~IStoreHud() = default;
    // TopmostPanel.ShowGoldBrick / HideGoldBrick.
    virtual void ShowGoldBrick() = 0;
    virtual void HideGoldBrick() = 0;
    // MainMenuPanel.RefresFreeADSButton.
    virtual void RefresFreeADSButton() = 0;
};

// STAND-IN, to be replaced by the HUD panels.
class StandInStoreHud : public IStoreHud {
public:
    void ShowGoldBrick() override { calls.push_back("TopmostPanel.ShowGoldBrick"); }
    void HideGoldBrick() override { calls.push_back("TopmostPanel.HideGoldBrick"); }
    void RefresFreeADSButton() override { calls.push_back("MainMenuPanel.RefresFreeADSButton"); }
    std::vector<std::string> calls;
};

template <>
inline IStoreHud& Vantor::Served<IStoreHud>::StandIn() {
    static StandInStoreHud s;
    return s;
}
template <>
inline const char* Vantor::Served<IStoreHud>::Name() {
    return "IStoreHud";
}
