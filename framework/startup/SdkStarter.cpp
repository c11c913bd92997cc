#include "framework/startup/SdkStarter.h"

#include "services/MaxSdkMgr.h"
#include "services/SolarMgr.h"

void SdkStarter::InitSdks() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    SolarMgr::Inst()->Init();
    MaxSdkMgr::Inst()->InitMaxSdk();
}
