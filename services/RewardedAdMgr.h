#pragma once
// The one entry through which panels and events ask for a rewarded video. It debounces requests
// (1 s of real time), rewards advert-free owners at once, hands the request to the advertising
// SDK manager, runs the request's callbacks with the result, counts adverts in the save, sends
// the advert analytics and now and then offers the advert-free purchase.
//
// Each accepted request has an id. A result reaches only the request it belongs to, and only
// while that request still waits: a request its panel cancelled (or whose owner component has
// gone or been hidden) pays nothing, and a second result for the same request is dropped.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>

#include "engine/core/Object.h"
#include "framework/startup/Singleton.h"
#include "services/AdTypes.h"

enum class AdPlacement : int32_t {
    ad_reporter = 0, ad_tycoon1 = 1, ad_tycoon2 = 2, ad_tycoon3 = 3, ad_turntable = 4, ad_publicity = 5,
    ad_carnival = 6, ad_offline = 7, ad_doubleProfit = 8, ad_dailyGift = 9, ad_box = 10, ad_Thief = 11,
    ad_battle_doubleReward = 12, ad_battle_buyBattleChange = 13, UnlockWorker = 14, MakeFull = 15,
};
// The "ad_id" the placement sends; empty past the table.
const char* AdPlacementId(AdPlacement placement);

class RewardedAdMgr : public Vantor::Singleton<RewardedAdMgr> {
public:
    using Callback = std::function<void()>;
    using RequestId = uint64_t;
    static constexpr double kDebounceSeconds = 1.0;

    RewardedAdMgr() { SetFrameHooks(false, false, false); }

    // The last accepted request's callbacks and placement; real time of its acceptance.
    Callback onSuccess;
    Callback onFail;
    double lastShowTime = -std::numeric_limits<double>::infinity();
    AdPlacement placement = AdPlacement::ad_reporter;

    // Asks for an advert. Returns the request's id, or 0 when the request was ignored (within
    // 1 s of the last accepted one). `owner`, when given, is the asking panel: a result that
    // arrives after it was destroyed or hidden pays nothing.
    RequestId ShowRewardedAd(Callback onSuccess, Callback onFail, AdPlacement placement,
                             engine::Component* owner = nullptr);
    // The asking panel closed: the request's result, when it comes, pays nothing.
    void CancelRewardedAd(RequestId id);
    // Whether the request still waits for its advert (a panel ignores its close while it does).
    bool IsWaiting(RequestId id) const;
    bool IsAnyWaiting() const { return !waiting_.empty(); }

    // The SDK's result for the last accepted request.
    void OnRewardedAdResult(EADShowResult result);
    // The SDK's result for request `id`.
    void OnRewardedAdResult(RequestId id, EADShowResult result);

    // An advert-offer panel paid its advertised reward / the player declined the advert.
    void CountAdRewardTaken();
    void CountPlainRewardTaken();

private:
    struct Request {
        Callback onSuccess, onFail;
        AdPlacement placement;
        bool cancelled = false;
        bool hasOwner = false;
        engine::Handle<engine::Component> owner;
    };
    void Succeeded(const Request& r);

    std::map<RequestId, Request> waiting_;
    RequestId nextId_ = 1;
    RequestId lastAccepted_ = 0;
};
