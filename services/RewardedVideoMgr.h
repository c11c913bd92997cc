#pragma once
// Loads and shows the rewarded video through the advertising SDK, retries failed loads with a
// growing pause, and reports advert clicks and revenue (once per show) to the attribution
// manager. Its eight SDK events are subscribed once. Each show reports one result: a second
// result for the same show is logged and dropped, and a video closed before its reward reports
// Fail.
#include <functional>
#include <string>

#include "engine/core/Scheduler.h"
#include "framework/startup/Singleton.h"
#include "services/AdMediationSdk.h"

class RewardedVideoMgr : public Vantor::SDKSingleton<RewardedVideoMgr>, public IRewardedAdListener {
public:
    using ShowCallback = std::function<void(EADShowResult)>;
    static constexpr int kMaxLoadErrors = 20;

    RewardedVideoMgr() { SetFrameHooks(false, false, false); }

    static std::string rewardUnitId;  // a service parameter: never logged
    bool loadRequested = false;
    ShowCallback showCallback;
    int loadErrorCount = 0;
    bool revenueReported = false;

    void RegisterRewardedCallbacks();
    void LoadRewardedAd();
    bool CheckRewardedAdReady();
    void PlayRewardedVideo(ShowCallback callback);
    bool IsShowing() const { return showing_; }

    void OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdLoadFailed(const std::string& unitId, const AdErrorInfo& error) override;
    void OnRewardedAdDisplayFailed(const std::string& unitId, const AdErrorInfo& error, const AdInfo& info) override;
    void OnRewardedAdDisplayed(const std::string&, const AdInfo&) override {}
    void OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdReceivedReward(const std::string& unitId, const AdReward& reward, const AdInfo& info) override;
    void OnRewardedAdRevenuePaid(const std::string& unitId, const AdInfo& info) override;

    static void ResetForTests() { rewardUnitId.clear(); }

private:
    void Report(EADShowResult result);
    void ReportRevenue(const AdInfo& info);
    void CancelRetry();

    bool subscribed_ = false;
    bool showing_ = false;   // a video is on screen
    bool rewarded_ = false;  // the video on screen has paid its reward
    engine::Scheduler::TimerId retryTimer_ = 0;
};
