#pragma once
// Starts the outside services: the attribution manager, then the advertising SDK.
#include "framework/startup/Singleton.h"

class SdkStarter : public Vantor::Singleton<SdkStarter> {
public:
    SdkStarter() { SetFrameHooks(false, false, false); }
    void InitSdks();
};
