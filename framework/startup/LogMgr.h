#pragma once
// The log switch: release mode turns the engine log off; debug mode turns it on and loads
// the debug console (IDebugConsole). The process may decide the switch itself
// (GameConfig::ForceLogging: the headless executable logs unless started with --release).

#include "framework/startup/Singleton.h"

namespace TessoraFramework {

class LogMgr : public Vantor::SDKSingleton<LogMgr> {
public:
    LogMgr() { SetFrameHooks(false, false, false); }
    void Init();
    void LoadDebugPanel();

    static constexpr const char* kDebugPanelPath = "ModulesAssets/LogPanel";
};

}  // namespace TessoraFramework
