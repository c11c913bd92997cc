#pragma once
// Local stand-in of the advertising mediation SDK. It starts when given a key, loads and shows
// rewarded adverts and raises the SDK's events on later frames (real time, so a slowed game does
// not slow an advert). What the next advert does is chosen by a test or the console:
//   complete  plays to the end and rewards;           skip  closed early, no reward;
//   fail      cannot be displayed;                     nofill  none to show (the reload finds no fill);
//   late      rewards only after kLateSeconds, so the asking panel may have closed by then.
// Each choice applies to one advert; then adverts complete again. Nothing goes to the network.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "services/AdTypes.h"

namespace engine {
class Component;
}

enum class AdOutcome { Complete, Skip, Fail, NoFill, Late };
const char* AdOutcomeName(AdOutcome outcome);
std::optional<AdOutcome> ParseAdOutcome(const std::string& word);

struct SdkConfiguration {
    bool IsSuccessfullyInitialized = false;
    bool IsTestModeEnabled = false;
};

class ISdkInitializedListener {
public:
    virtual ~ISdkInitializedListener() = default;
    virtual void OnSdkInitialized(const SdkConfiguration& configuration) = 0;
};

// The eight rewarded-advert events.
class IRewardedAdListener {
public:
    virtual ~IRewardedAdListener() = default;
    virtual void OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& unitId, const AdErrorInfo& error) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& unitId, const AdErrorInfo& error, const AdInfo& info) = 0;
    virtual void OnRewardedAdDisplayed(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& unitId, const AdReward& reward, const AdInfo& info) = 0;
    virtual void OnRewardedAdRevenuePaid(const std::string& unitId, const AdInfo& info) = 0;
};

class AdMediationSdk {
public:
    static constexpr float kAdvertSeconds = 1.0f;  // how long a shown advert plays
    static constexpr float kLateSeconds = 5.0f;    // when a late advert's reward arrives

    static AdMediationSdk& Get();

    // ---- the SDK's operations
    void SetSdkKey(const std::string& key);
    void SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids);
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    void LoadRewardedAd(const std::string& unitId);
    bool IsRewardedAdReady(const std::string& unitId) const;
    void ShowRewardedAd(const std::string& unitId, const std::string& placement = "", const std::string& customData = "");

    // Events are delivered while the owner lives; each add is one more delivery of every event.
    void AddSdkInitializedListener(ISdkInitializedListener* listener, engine::Component* owner);
    void AddRewardedAdListener(IRewardedAdListener* listener, engine::Component* owner);
    size_t RewardedAdListenerCount() const;
    size_t SdkInitializedListenerCount() const;

    // ---- choices of tests and the console
    // The next advert's outcome (nofill also drops the advert already loaded).
    void SetNextOutcome(AdOutcome outcome);
    AdOutcome NextOutcome() const { return nextOutcome_; }
    // The next `count` loads fail with `code`.
    void FailNextLoads(int count, AdErrorCode code);
    // The next start-up fails even with a key.
    bool failNextInit = false;
    // The player taps the advert on screen.
    void ClickShownAd();

    // What was asked, in order ("InitializeSdk", "LoadRewardedAd", "ShowRewardedAd" ...). Keys and
    // unit ids are service parameters and are not recorded.
    std::vector<std::string> requests;
    bool HasKey() const { return !sdkKey_.empty(); }
    const std::vector<std::string>& TestDeviceIds() const { return testDeviceIds_; }

    void Reset();

private:
    template <class L>
    struct Subscriber {
        L* listener;
        engine::Handle<engine::Component> owner;
    };
    // Runs `fn` for each live rewarded listener on a later frame, `seconds` of real time from now.
    template <class F>
    void Raise(float seconds, F fn);
    AdInfo Info(const std::string& unitId) const;

    std::string sdkKey_;
    std::vector<std::string> testDeviceIds_;
    bool initialized_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    std::string loadedUnit_;
    std::string shownUnit_;
    AdOutcome nextOutcome_ = AdOutcome::Complete;
    std::vector<AdErrorCode> failingLoads_;
    std::vector<Subscriber<ISdkInitializedListener>> initListeners_;
    std::vector<Subscriber<IRewardedAdListener>> rewardedListeners_;
    uint64_t generation_ = 0;  // Reset drops events still on their way
};
