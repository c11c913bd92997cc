/*
 * Starts the advertising SDK and gates rewarded videos on its state. InitAdSdk enters Initialing,
 * and the SDK's later callback moves to success, which registers the rewarded callbacks, or to
 * failure. Show and readiness requests go to RewardedVideoMgr only after success; after a failure
 * either one starts a new attempt. The mediation switches are read separately, once, from a JSON
 * resource.
 */
#include "services/AdSdkMgr.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "framework/startup/SdkParamLoader.h"
#include "services/RewardedVideoMgr.h"
#include "services/ServiceSettings.h"

const char* InitStateName(AdSdkMgr::InitState s) {
    switch (s) {
        case AdSdkMgr::InitState::Initialing: return "Initialing";
        case AdSdkMgr::InitState::InitializSuccess: return "InitializSuccess";
        case AdSdkMgr::InitState::InitialiFail: return "InitialiFail";
    }
    return "Initialing";
}

void AdSdkMgr::InitAdSdk() {
    engine::World::Get().DontDestroyOnLoad(gameObject());
    initState = InitState::Initialing;
    engine::Log::Info("广告SDK开始初始化");
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // InitAdSdk runs again after a failure, and a second subscription would deliver each result
    // twice.
    if (!initSubscribed_) {
        sdk.AddSdkInitializedListener(this, this);
        initSubscribed_ = true;
    }
    const std::string& testDevice = ServiceSettings::Get().testDeviceAdvertisingId;
    // An empty setting must become an empty list: the SDK reports test mode for any non-empty
    // list, even one holding an empty string.
    sdk.SetTestDeviceAdvertisingIdentifiers(testDevice.empty() ? std::vector<std::string>{}
                                                                : std::vector<std::string>{testDevice});
    const SDK_JiaMi_Parm* param = SdkParamLoader::GetSdkParam();
    if (!param) engine::Log::Error("广告SDK服务参数无法读取，没有密钥");
    // Without parameters the empty key makes the start fail through the normal callback, so the
    // state leaves Initialing and a later request can retry.
    sdk.SetSdkKey(param ? param->maxSDKey : std::string());
    sdk.InitializeSdk();
}

void AdSdkMgr::OnAdSdkInitialized(const SdkConfiguration& configuration) {
    engine::Log::Info(engine::Format("广告SDK初始化回调：成功={0}，测试模式={1}", configuration.IsSuccessfullyInitialized,
                                     configuration.IsTestModeEnabled));
    if (configuration.IsSuccessfullyInitialized) {
        initState = InitState::InitializSuccess;
        engine::Log::Info("广告SDK初始化成功");
        RewardedVideoMgr::Inst()->RegisterRewardedCallbacks();
    } else {
        initState = InitState::InitialiFail;
        engine::Log::Error("广告SDK初始化失败");
    }
}

void AdSdkMgr::ShowRewardedVideo(ShowCallback callback) {
    switch (initState) {
        case InitState::InitializSuccess:
            RewardedVideoMgr::Inst()->PlayRewardedVideo(std::move(callback));
            return;
        case InitState::InitialiFail:
            engine::Log::Error("广告SDK初始化失败，重新初始化");
            // Answered before the restart; the request is not kept, so the caller has to ask again
            // once the SDK is up.
            if (callback) callback(EADShowResult::NotLoad);
            InitAdSdk();
            return;
        case InitState::Initialing:
            engine::Log::Warning("广告SDK正在初始化，请稍后");
            if (callback) callback(EADShowResult::NotLoad);
            return;
    }
}

bool AdSdkMgr::IsRewardedVideoReady() {
    switch (initState) {
        // Asking has a side effect here. InitAdSdk sets Initialing at once, so polling during the
        // attempt returns false without starting another.
        case InitState::InitialiFail: InitAdSdk(); return false;
        case InitState::InitializSuccess: return RewardedVideoMgr::Inst()->CheckRewardedAdReady();
        default: return false;
    }
}

const MaxMediationConfig& MaxMediationConfig::GetMaxMediationConfigSetting() {
    static std::optional<MaxMediationConfig> cached;
    if (!cached) {
        cached.emplace();
        auto text = engine::Resources::LoadText("MaxMediationConfig");
        // With exceptions off, malformed text yields a value that is not an object, so bad or
        // absent text leaves the defaults.
        nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        auto read = [&](const char* key, bool& out) {
            // Only real JSON booleans count: true is taken, while 1 or "true" leaves the default.
            if (j.is_object() && j.contains(key) && j[key].is_boolean()) out = j[key].get<bool>();
        };
        read("GoogleAdmob", cached->GoogleAdmob);
        read("MetaAudienceNetwork", cached->MetaAudienceNetwork);
        read("Mintegral", cached->Mintegral);
        read("Pangle", cached->Pangle);
        read("LiftoffMonetize", cached->LiftoffMonetize);
        read("OtherNetwork", cached->OtherNetwork);
    }
    return *cached;
}
