#pragma once
// The log switch: release mode turns the engine log off; debug mode turns it on and loads
// the debug console.
#include "framework/Singleton.h"

namespace TessoraFramework {

class LogMgr : public Vantor::SDKSingleton<LogMgr> {
public:
    LogMgr() { SetFrameHooks(false, false, false); }
    void Init();
    void LoadDebugPanel();

    static constexpr const char* kDebugPanelPath = "ModulesAssets/LogPanel";
};

}  // namespace TessoraFramework
