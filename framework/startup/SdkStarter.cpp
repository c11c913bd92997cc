/*
 * Keeps its object across scene loads, then initialises the outside services in order.
 */
#include "framework/startup/SdkStarter.h"

#include "services/AdSdkMgr.h"
#include "services/SolarMgr.h"

void SdkStarter::InitSdks() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    SolarMgr::Inst()->Init();
    AdSdkMgr::Inst()->InitAdSdk();
}
