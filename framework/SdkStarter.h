#pragma once
// Starts the outside services: the attribution manager, then the advertising SDK.
#include "framework/Singleton.h"

class SdkStarter : public Vantor::Singleton<SdkStarter> {
public:
    SdkStarter() { SetFrameHooks(false, false, false); }
    void InitSdks();
};
