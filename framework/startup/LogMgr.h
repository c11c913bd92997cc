#pragma once
// The log switch: release mode turns the engine log off; debug mode turns it on and loads
// the debug console.
#include <functional>

#include "framework/startup/Singleton.h"

namespace TessoraFramework {

class LogMgr : public Vantor::SDKSingleton<LogMgr> {
public:
    LogMgr() { SetFrameHooks(false, false, false); }
    void Init();
    void LoadDebugPanel();

    static constexpr const char* kDebugPanelPath = "ModulesAssets/LogPanel";

    // Set by the debug console: given the loaded panel, it calls Init of the panel's
    // LogPanelMgr when the panel carries one. Unset: the panel is shown without a console.
    static inline std::function<void(engine::GameObject*)> InitDebugConsole;
};

}  // namespace TessoraFramework
