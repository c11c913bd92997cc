#pragma once
// What the outside services ask of the store screens: open the store on a product. The store's
// registration installs the real opener (ui/store/UiStore.cpp); the stand-in records calls for
// tests that run without the screens.
#include <string>
#include <vector>

#include "framework/startup/StandIns.h"
#include "player/GatewayEnums.h"

class IStoreScreens {
public:
    virtual ~IStoreScreens() = default;
    // UIMgr.ShowUI<StorePanel>(new StorePanelData(storeType)).
    virtual void ShowStorePanel(StoreType storeType) = 0;
};

// STAND-IN for tests without the store screens.
class StandInStoreScreens : public IStoreScreens {
public:
    void ShowStorePanel(StoreType storeType) override {
        calls.push_back("StorePanel " + std::to_string(static_cast<int>(storeType)));
    }
    std::vector<std::string> calls;
};

template <>
inline IStoreScreens& Vantor::Served<IStoreScreens>::StandIn() {
    static StandInStoreScreens s;
    return s;
}
template <>
inline const char* Vantor::Served<IStoreScreens>::Name() {
    return "IStoreScreens";
}
