/*
 * Simulates rewarded adverts: requests change a small state and are answered by events put on the
 * engine's scheduler, never from inside the call. The working order is key, initialization, load,
 * show; a load before initialization gets no event, and a show without a loaded advert gets a
 * display failure. One advert can be loaded at a time and showing uses it up. The chosen outcome
 * and the queue of failing loads decide which events follow. Delayed work carries the generation
 * number it was created under and is dropped if Reset has changed it.
 */
#include "services/AdMediationSdk.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

const char* EADShowResultName(EADShowResult r) {
    switch (r) {
        case EADShowResult::NotLoad: return "NotLoad";
        case EADShowResult::Success: return "Success";
        case EADShowResult::Fail: return "Fail";
    }
    return "Unknown";
}

const char* AdErrorCodeName(AdErrorCode code) {
    switch (code) {
        case AdErrorCode::Unspecified: return "Unspecified";
        case AdErrorCode::NoFill: return "NoFill";
        case AdErrorCode::NetworkError: return "NetworkError";
        case AdErrorCode::NetworkTimeout: return "NetworkTimeout";
    }
    return "Unspecified";
}

const char* AdOutcomeName(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Complete: return "complete";
        case AdOutcome::Skip: return "skip";
        case AdOutcome::Fail: return "fail";
        case AdOutcome::NoFill: return "nofill";
        case AdOutcome::Late: return "late";
    }
    return "complete";
}

// Matches the exact lower-case words of AdOutcomeName: "late" gives Late, "Late" gives nothing. A
// new outcome must be added to this list as well as to the switch there.
std::optional<AdOutcome> ParseAdOutcome(const std::string& word) {
    for (AdOutcome o : {AdOutcome::Complete, AdOutcome::Skip, AdOutcome::Fail, AdOutcome::NoFill, AdOutcome::Late})
        if (word == AdOutcomeName(o)) return o;
    return std::nullopt;
}

AdMediationSdk& AdMediationSdk::Get() {
    static AdMediationSdk sdk;
    return sdk;
}

void AdMediationSdk::SetSdkKey(const std::string& key) { sdkKey_ = key; }

void AdMediationSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) { testDeviceIds_ = ids; }

void AdMediationSdk::AddSdkInitializedListener(ISdkInitializedListener* listener, engine::Component* owner) {
    initListeners_.push_back({listener, engine::Handle<engine::Component>(owner)});
}

void AdMediationSdk::AddRewardedAdListener(IRewardedAdListener* listener, engine::Component* owner) {
    rewardedListeners_.push_back({listener, engine::Handle<engine::Component>(owner)});
}

// Entries whose owner is gone stay in the list and are only skipped, so this can be less than the
// list's size.
size_t AdMediationSdk::RewardedAdListenerCount() const {
    size_t n = 0;
    for (const auto& s : rewardedListeners_)
        if (s.owner) ++n;
    return n;
}

size_t AdMediationSdk::SdkInitializedListenerCount() const {
    size_t n = 0;
    for (const auto& s : initListeners_)
        if (s.owner) ++n;
    return n;
}

template <class F>
void AdMediationSdk::Raise(float seconds, F fn) {
    const uint64_t gen = generation_;
    engine::World::Get().scheduler().Delay(
        seconds,
        [this, gen, fn] {
            if (gen != generation_) return;
            // A listener added while events are delivered gets the next ones only.
            const auto subscribers = rewardedListeners_;
            // Walks the copy, because a listener that subscribes during delivery would otherwise
            // invalidate the iteration.
            for (const auto& s : subscribers)
                if (s.owner) fn(*s.listener);
        },
        nullptr, true);
}

AdInfo AdMediationSdk::Info(const std::string& unitId) const {
    return AdInfo{unitId, "LocalNetwork", "", 0.01, "estimated"};
}

void AdMediationSdk::InitializeSdk() {
    requests.push_back("InitializeSdk");
    const uint64_t gen = generation_;
    // Decided now, not on delivery: a key set after this call does not help this start. The forced
    // failure is used up even when there was no key.
    const bool ok = !sdkKey_.empty() && !failNextInit;
    failNextInit = false;
    engine::World::Get().scheduler().Delay(
        0,
        [this, gen, ok] {
            if (gen != generation_) return;
            // Set before the listeners run, so one that loads an advert from its callback is not
            // turned away by LoadRewardedAd.
            initialized_ = ok;
            const SdkConfiguration config{ok, !testDeviceIds_.empty()};
            const auto subscribers = initListeners_;
            for (const auto& s : subscribers)
                if (s.owner) s.listener->OnSdkInitialized(config);
        },
        nullptr, true);
}

void AdMediationSdk::LoadRewardedAd(const std::string& unitId) {
    requests.push_back("LoadRewardedAd");
    if (!initialized_) return;
    // Each load takes one failure from the front. An advert loaded earlier stays ready.
    if (!failingLoads_.empty()) {
        const AdErrorCode code = failingLoads_.front();
        failingLoads_.erase(failingLoads_.begin());
        Raise(0, [unitId, code](IRewardedAdListener& l) { l.OnRewardedAdLoadFailed(unitId, {code, AdErrorCodeName(code)}); });
        return;
    }
    // Scheduled ahead of the loaded event with the same delay, since a listener may ask for
    // readiness in that event. There is one slot: loading unit B after unit A makes A no longer
    // ready.
    const uint64_t gen = generation_;
    engine::World::Get().scheduler().Delay(
        0,
        [this, gen, unitId] {
            if (gen != generation_) return;
            loaded_ = true;
            loadedUnit_ = unitId;
        },
        nullptr, true);
    const AdInfo info = Info(unitId);
    Raise(0, [unitId, info](IRewardedAdListener& l) { l.OnRewardedAdLoaded(unitId, info); });
}

bool AdMediationSdk::IsRewardedAdReady(const std::string& unitId) const {
    return initialized_ && loaded_ && loadedUnit_ == unitId;
}

void AdMediationSdk::ShowRewardedAd(const std::string& unitId, const std::string&, const std::string&) {
    requests.push_back("ShowRewardedAd");
    AdInfo info = Info(unitId);
    // A refused show leaves the chosen outcome in place for the next advert that can be shown.
    if (!IsRewardedAdReady(unitId) || showing_) {
        Raise(0, [unitId, info](IRewardedAdListener& l) {
            l.OnRewardedAdDisplayFailed(unitId, {AdErrorCode::Unspecified, "no advert ready"}, info);
        });
        return;
    }
    // The advert is spent before the outcome is looked at, so a display failure also needs a new
    // load.
    loaded_ = false;
    const AdOutcome outcome = nextOutcome_;
    nextOutcome_ = AdOutcome::Complete;
    if (outcome == AdOutcome::Fail) {
        Raise(0, [unitId, info](IRewardedAdListener& l) {
            l.OnRewardedAdDisplayFailed(unitId, {AdErrorCode::Unspecified, "display failed"}, info);
        });
        return;
    }
    // Set at once rather than with the displayed event, so a second show in the same frame is
    // refused.
    showing_ = true;
    shownUnit_ = unitId;
    Raise(0, [unitId, info](IRewardedAdListener& l) {
        l.OnRewardedAdDisplayed(unitId, info);
        l.OnRewardedAdRevenuePaid(unitId, info);
    });
    const uint64_t gen = generation_;
    // Guarded by generation itself because it goes straight to the scheduler; a close left from
    // before Reset must not end a newer advert.
    auto closed = [this, gen] {
        if (gen == generation_) showing_ = false;
    };
    // Closes at half length, 1.0 / 2 = 0.5 seconds, with a hidden event and no reward.
    if (outcome == AdOutcome::Skip) {
        Raise(kAdvertSeconds / 2, [unitId, info](IRewardedAdListener& l) { l.OnRewardedAdHidden(unitId, info); });
        engine::World::Get().scheduler().Delay(kAdvertSeconds / 2, closed, nullptr, true);
        return;
    }
    // A late advert counts as showing for the full 5 seconds, so further shows are refused until
    // then.
    const float at = outcome == AdOutcome::Late ? kLateSeconds : kAdvertSeconds;
    Raise(at, [unitId, info](IRewardedAdListener& l) {
        // Each listener gets its reward before its hidden event, so it can tell a finished advert
        // from a skipped one when the advert closes.
        l.OnRewardedAdReceivedReward(unitId, AdReward{"reward", 1}, info);
        l.OnRewardedAdHidden(unitId, info);
    });
    engine::World::Get().scheduler().Delay(at, closed, nullptr, true);
}

void AdMediationSdk::SetNextOutcome(AdOutcome outcome) {
    nextOutcome_ = outcome;
    if (outcome == AdOutcome::NoFill) {
        // The advert in hand expires and the network has none to give on the next load.
        loaded_ = false;
        // Goes to the front, ahead of failures already queued: [NetworkError] becomes [NoFill,
        // NetworkError]. The outcome returns to Complete because the effect now lies in the load
        // queue.
        failingLoads_.insert(failingLoads_.begin(), AdErrorCode::NoFill);
        nextOutcome_ = AdOutcome::Complete;
    }
}

// Adds to failures already waiting; a count of zero or less adds nothing.
void AdMediationSdk::FailNextLoads(int count, AdErrorCode code) {
    for (int i = 0; i < count; ++i) failingLoads_.push_back(code);
}

void AdMediationSdk::ClickShownAd() {
    if (!showing_) return;
    const std::string unit = shownUnit_;
    const AdInfo info = Info(unit);
    Raise(0, [unit, info](IRewardedAdListener& l) { l.OnRewardedAdClicked(unit, info); });
}

void AdMediationSdk::Reset() {
    // Carried over the assignment, which would set it back to 0 and let events still pending from
    // generation 0 pass the check. Key, listeners, queues and recorded requests are all cleared.
    const uint64_t gen = generation_ + 1;
    *this = AdMediationSdk();
    generation_ = gen;
}
