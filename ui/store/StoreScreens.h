#pragma once
// What the outside services ask of the store screens: open the store on a product. The store's
// registration installs the real opener (ui/store/UiStore.cpp); the stand-in records calls for
// tests that run without the screens.
#include <functional>
#include <string>
#include <vector>

#include "framework/startup/StandIns.h"
#include "player/GatewayEnums.h"

class IStoreScreens {
public:
    virtual ~IStoreScreens() = default;
    // UIMgr.ShowUI<StorePanel>(new StorePanelData(storeType, closeEvent)); when the store is open
    // already its page changes in place and `closeEvent` is dropped. `closeEvent` runs when the
    // player closes the store with its close button.
    virtual void ShowStorePanel(StoreType storeType, std::function<void()> closeEvent = nullptr) = 0;
};

// STAND-IN for tests without the store screens.
class StandInStoreScreens : public IStoreScreens {
public:
    void ShowStorePanel(StoreType storeType, std::function<void()> closeEvent = nullptr) override {
        calls.push_back("StorePanel " + std::to_string(static_cast<int>(storeType)));
        lastCloseEvent = std::move(closeEvent);
    }
    std::vector<std::string> calls;
    // The close callback of the last call, for a test to run as the store's close would.
    std::function<void()> lastCloseEvent;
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
