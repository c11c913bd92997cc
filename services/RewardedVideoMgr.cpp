/*
 * Drives the rewarded video from load to result. Start-up takes the unit id, subscribes and asks
 * for the first load; from then on the SDK's events keep the chain going, because a closed or
 * undisplayable video asks for the next load and a failed load sets a retry timer.
 * PlayRewardedVideo parks the caller's callback in showCallback, and the first event that settles
 * the show takes it out through Report. The flags showing_ and rewarded_ decide which events still
 * count for the current show.
 */
#include "services/RewardedVideoMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/startup/SdkParamLoader.h"
#include "services/AdSdkMgr.h"
#include "services/SolarMgr.h"

std::string RewardedVideoMgr::rewardUnitId;

void RewardedVideoMgr::RegisterRewardedCallbacks() {
    const SDK_JiaMi_Parm* param = SdkParamLoader::GetSdkParam();
    if (!param) return;
    rewardUnitId = param->maxAndoridRewardID;
    if (rewardUnitId.empty()) {
        engine::Log::Error("##SDK 激励视频广告位ID错误");
        return;
    }
    // Once: every extra subscription would deliver each reward once more.
    if (!subscribed_) {
        AdMediationSdk::Get().AddRewardedAdListener(this, this);
        subscribed_ = true;
    }
    loadRequested = false;
    // A fresh start of the SDK starts the load chain afresh.
    loadErrorCount = 0;
    CancelRetry();
    LoadRewardedAd();
}

// loadRequested stays true until the loaded or failed event clears it. At 20 failures in a row the
// call gives up without asking the SDK; a successful load or a new registration sets the count
// back to 0.
void RewardedVideoMgr::LoadRewardedAd() {
    loadRequested = true;
    if (loadErrorCount >= kMaxLoadErrors) {
        engine::Log::Error("##SDK 激励视频拉取广告错误次数已达上限");
        loadRequested = false;  // no load is on its way
        return;
    }
    AdMediationSdk::Get().LoadRewardedAd(rewardUnitId);
}

bool RewardedVideoMgr::CheckRewardedAdReady() {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    if (rewardUnitId.empty()) {
        engine::Log::Error("##SDK 激励视频广告位ID为空");
        return false;
    }
    if (!sdk.IsInitialized()) {
        engine::Log::Error("##SDK 广告SDK未初始化");
        // Initialisation is only started here; the current request still fails, and a later one
        // can find the SDK ready.
        AdSdkMgr::Inst()->InitAdSdk();
        return false;
    }
    if (sdk.IsRewardedAdReady(rewardUnitId)) {
        engine::Log::Info("##SDK 激励视频广告已经加载完毕");
        return true;
    }
    engine::Log::Info("##SDK 激励视频广告加载失败");
    return false;
}

void RewardedVideoMgr::PlayRewardedVideo(ShowCallback callback) {
    if (showing_) {
        // One video at a time: the one on screen keeps its callback.
        engine::Log::Info("##SDK 激励视频播放失败");
        if (callback) callback(EADShowResult::NotLoad);
        return;
    }
    // Stored before the readiness check because the NotLoad result below also travels through
    // Report.
    showCallback = std::move(callback);
    if (CheckRewardedAdReady()) {
        engine::Log::Info("##SDK 开始播放激励视频广告");
        // The per-show flags must be set before ShowRewardedAd, since the event handlers judge by
        // them whether a reward or a close belongs to a running show.
        revenueReported = false;
        rewarded_ = false;
        showing_ = true;
        AdMediationSdk::Get().ShowRewardedAd(rewardUnitId);
        return;
    }
    engine::Log::Info("##SDK 激励视频播放失败");
    Report(EADShowResult::NotLoad);
    // Past the failure cap no load is asked for until the SDK starts again.
    if (!loadRequested) {
        // loadRequested is also false while a retry timer is waiting. The player's request then
        // loads at once, and the timer is dropped so that it does not ask a second time.
        CancelRetry();
        LoadRewardedAd();
    }
}

void RewardedVideoMgr::Report(EADShowResult result) {
    if (!showCallback) {
        engine::Log::Warning(std::string("##SDK 激励视频结果已处理，忽略：") + EADShowResultName(result));
        return;
    }
    // The callback leaves the member before it runs, so a callback that asks for another video can
    // store a new one without it being cleared here.
    ShowCallback cb = std::move(showCallback);
    showCallback = nullptr;
    cb(result);
}

// Both the reward event and the revenue event come here; the first one sends, and the flag blocks
// the other until the next show starts.
void RewardedVideoMgr::ReportRevenue(const AdInfo& info) {
    if (revenueReported) return;
    revenueReported = true;
    SolarMgr::Inst()->SendAdsRewardValue(info);
}

void RewardedVideoMgr::CancelRetry() {
    if (retryTimer_) engine::World::Get().scheduler().CancelDelay(retryTimer_);
    retryTimer_ = 0;
}

void RewardedVideoMgr::OnRewardedAdLoaded(const std::string&, const AdInfo&) {
    loadErrorCount = 0;
    loadRequested = false;
    engine::Log::Info("##SDK 激励视频Rewarded ad loaded");
}

void RewardedVideoMgr::OnRewardedAdLoadFailed(const std::string&, const AdErrorInfo& error) {
    engine::Log::Info(std::string("##SDK 激励视频 Rewarded ad failed to load with error code: ") +
                      AdErrorCodeName(error.code));
    loadRequested = false;
    ++loadErrorCount;
    if (AdMediationSdk::Get().IsRewardedAdReady(rewardUnitId)) return;
    // The count has already been raised, so the pauses run 2, 4, 8, 16, 32 and then stay at 64.
    const float delay = static_cast<float>(1 << std::min(6, loadErrorCount));
    CancelRetry();
    // The timer holds a handle instead of a bare pointer, so firing after the manager is gone does
    // nothing.
    engine::Handle<RewardedVideoMgr> self(this);
    retryTimer_ = engine::World::Get().scheduler().Delay(
        delay,
        [self] {
            if (RewardedVideoMgr* m = self.get()) {
                m->retryTimer_ = 0;
                m->LoadRewardedAd();
            }
        },
        this, true);
}

void RewardedVideoMgr::OnRewardedAdDisplayFailed(const std::string&, const AdErrorInfo&, const AdInfo&) {
    showing_ = false;
    Report(EADShowResult::NotLoad);
    engine::Log::Info("##SDK 激励视频广告播放失败");
    LoadRewardedAd();
}

void RewardedVideoMgr::OnRewardedAdClicked(const std::string&, const AdInfo& info) { SolarMgr::Inst()->SendAdsClcik(info); }

void RewardedVideoMgr::OnRewardedAdHidden(const std::string&, const AdInfo&) {
    engine::Log::Info("##SDK 激励视频 关闭广告");
    // Closed before the reward: the request ends as failed instead of waiting for ever.
    if (showing_ && !rewarded_) Report(EADShowResult::Fail);
    showing_ = false;
    LoadRewardedAd();
}

void RewardedVideoMgr::OnRewardedAdReceivedReward(const std::string&, const AdReward&, const AdInfo& info) {
    engine::Log::Info("##SDK 激励视频广告播放完毕奖励");
    // A reward counts once and only while the video is showing; one that comes after the close is
    // dropped, as that show has already ended.
    if (rewarded_ || !showing_) {
        engine::Log::Error("##SDK 激励视频奖励重复到达，忽略");
        return;
    }
    rewarded_ = true;
    Report(EADShowResult::Success);
    ReportRevenue(info);
}

void RewardedVideoMgr::OnRewardedAdRevenuePaid(const std::string&, const AdInfo& info) {
    engine::Log::Info("##SDK 激励视频 收益事件");
    ReportRevenue(info);
}
