#pragma once
// The advertising SDK's manager: starts the SDK and gates every show request by its start-up
// state. Its start-up event is subscribed once, however often the start is retried.
#include <functional>

#include "framework/startup/Singleton.h"
#include "services/AdMediationSdk.h"

class AdSdkMgr : public Vantor::SDKSingleton<AdSdkMgr>, public ISdkInitializedListener {
public:
    enum class InitState : int32_t { Initialing = 0, InitializSuccess = 1, InitialiFail = 2 };
    using ShowCallback = std::function<void(EADShowResult)>;

    AdSdkMgr() { SetFrameHooks(false, false, false); }
    InitState initState = InitState::Initialing;

    void InitAdSdk();
    // The SDK's start-up event.
    void OnAdSdkInitialized(const SdkConfiguration& configuration);
    void OnSdkInitialized(const SdkConfiguration& configuration) override { OnAdSdkInitialized(configuration); }
    void ShowRewardedVideo(ShowCallback callback);
    bool IsRewardedVideoReady();

private:
    bool initSubscribed_ = false;
};

const char* InitStateName(AdSdkMgr::InitState s);

// The mediated networks' switches, a settings asset read once ("MaxMediationConfig"). Nothing in
// the game reads them.
struct MaxMediationConfig {
    bool GoogleAdmob = false;
    bool MetaAudienceNetwork = false;
    bool Mintegral = false;
    bool Pangle = false;
    bool LiftoffMonetize = false;
    bool OtherNetwork = false;
    static const MaxMediationConfig& GetMaxMediationConfigSetting();
};
