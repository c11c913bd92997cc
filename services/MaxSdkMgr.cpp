#include "services/MaxSdkMgr.h"

#include "framework/startup/SdkParamLoader.h"

void MaxSdkMgr::InitMaxSdk() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    const SDK_JiaMi_Parm* param = SdkParamLoader::GetSdkParam();
    if (!param) {
        // Without the service parameters there is no key to start the SDK with.
        engine::Log::Error("广告SDK初始化跳过：服务参数无法读取");
        state = State::Skipped;
        return;
    }
    state = State::Initialising;
    engine::Log::Info("广告SDK开始初始化");
    sdkKey_ = param->maxSDKey;
    // The local SDK reports its initialisation at once.
    state = State::Initialised;
}
