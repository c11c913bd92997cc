/*
 * Runs rewarded adverts and decides when to offer the ad-free store panel. ShowRewardedAd files
 * each request in waiting_ under its own id, and the result comes back with that id to
 * OnRewardedAdResult, which removes the entry and runs at most one callback. A cancelled request,
 * or one whose owner is gone or inactive, gets neither callback. The save's four counters are
 * shared: slot 3 counts finished adverts, while slots 0 to 2 drive the store offers.
 */
#include "services/RewardedAdMgr.h"

#include "engine/Log.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/language/LanguageMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "services/AdSdkMgr.h"
#include "services/AnalyticsMgrs.h"
#include "ui/store/StoreScreens.h"

const char* AdPlacementId(AdPlacement placement) {
    static const char* const kIds[] = {
        "ad_reporter_1", "ad_tycoon_1",  "ad_bus_1",       "ad_publicity_1", "ad_turntable_1",   "ad_publicity_1",
        "ad_gift_1",     "ad_offline_1", "ad_profit_1",    "ad_dailyGift_1", "ad_box_1",         "ad_thief_1",
        "ad_bonus_1",    "ad_challenge_1", "ad_UnlockWorker_1", "ad_MakeFull_1"};
    const int v = static_cast<int>(placement);
    // An unknown placement gives an empty id instead of reading past the table. The table follows
    // the enum's numbering, and two entries may share an id, as 3 and 5 do.
    if (v < 0 || v >= static_cast<int>(std::size(kIds))) return "";
    return kIds[v];
}

namespace {

// The save's advert counters, four of them (a damaged save with fewer is padded); null without a save.
std::vector<int32_t>* AdsCounters() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    if (!mgr || !mgr->data) {
        engine::Log::Error("没有玩家数据，广告次数未记录");
        return nullptr;
    }
    std::vector<int32_t>& n = mgr->data->playAdsNum;
    if (n.size() < 4) n.resize(4, 0);
    return &n;
}

bool FreeOfAds() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr && mgr->data && mgr->GetFreeOfAds();
}

}  // namespace

RewardedAdMgr::RequestId RewardedAdMgr::ShowRewardedAd(Callback success, Callback fail, AdPlacement where,
                                                       engine::Component* owner) {
    // Real time: the offline panel slows game time a hundredfold, and a retry must still pass.
    const double now = engine::Time::unscaledTimeAsDouble();
    // A call too soon after the last accepted one returns 0, touches no state and runs neither
    // callback.
    if (now - lastShowTime < kDebounceSeconds) return 0;
    placement = where;
    lastShowTime = now;
    // Copied, not moved, because the request below takes the originals.
    onSuccess = success;
    onFail = fail;
    const RequestId id = nextId_++;
    lastAccepted_ = id;
    // Without adverts the reward is given at once. Nothing is filed, so IsWaiting is false for
    // this id, and no counter or event is touched.
    if (FreeOfAds()) {
        if (onSuccess) onSuccess();
        return id;
    }
    Request r{std::move(success), std::move(fail), where, false, owner != nullptr, engine::Handle<engine::Component>(owner)};
    // Filed before the advert is shown, so a result delivered during the call already finds its
    // request.
    waiting_[id] = std::move(r);
    engine::Handle<RewardedAdMgr> self(this);
    AdSdkMgr::Inst()->ShowRewardedVideo([self, id](EADShowResult result) {
        if (RewardedAdMgr* m = self.get()) m->OnRewardedAdResult(id, result);
        else engine::Log::Warning("广告结果到达时广告管理器已不在，忽略");
    });
    return id;
}

void RewardedAdMgr::CancelRewardedAd(RequestId id) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) return;
    // Only marked, not erased: the result still finds the entry, logs that the panel was closed
    // and removes it.
    it->second.cancelled = true;
    engine::Log::Info("面板已关闭，广告结果将不再发放奖励");
}

bool RewardedAdMgr::IsWaiting(RequestId id) const {
    auto it = waiting_.find(id);
    return it != waiting_.end() && !it->second.cancelled;
}

// A result without an id is taken to belong to the latest accepted request.
void RewardedAdMgr::OnRewardedAdResult(EADShowResult result) { OnRewardedAdResult(lastAccepted_, result); }

void RewardedAdMgr::OnRewardedAdResult(RequestId id, EADShowResult result) {
    auto it = waiting_.find(id);
    if (it == waiting_.end()) {
        engine::Log::Warning(std::string("广告结果对应的请求已处理，忽略：") + EADShowResultName(result));
        return;
    }
    // Moved out and erased before any callback runs, so a repeated result finds nothing and cannot
    // reward twice, and a callback may change waiting_ freely.
    Request r = std::move(it->second);
    waiting_.erase(it);
    // hasOwner separates a request made without an owner, which is always answered, from one whose
    // owner has since been destroyed and whose handle is now empty.
    const bool ownerGone =
        r.hasOwner && (!r.owner || !r.owner->gameObject() || !r.owner->gameObject()->activeInHierarchy());
    if (r.cancelled || ownerGone) {
        engine::Log::Info(std::string("广告结果到达时面板已关闭，不发放奖励：") + EADShowResultName(result));
        return;
    }
    switch (result) {
        case EADShowResult::Fail:
            if (r.onFail) r.onFail();
            else engine::Log::Error("广告事件获取失败");
            return;
        case EADShowResult::NotLoad:
            engine::Log::Error("广告未加载成功");
            Vantor::TipsMgr::Inst()->OpenTips(LanguageMgr::GetTranstionStr(42, 6));
            return;
        case EADShowResult::Success:
            engine::Log::Info("播放广告完成");
            if (!r.onSuccess) {
                engine::Log::Error("广告事件获取失败");
                return;
            }
            Succeeded(r);
            return;
    }
}

void RewardedAdMgr::Succeeded(const Request& r) {
    r.onSuccess();
    // Fetched after the reward callback, so no pointer into the save is held while the callback
    // runs.
    std::vector<int32_t>* n = AdsCounters();
    if (n) {
        const int32_t count = ++(*n)[3];
        // Only these totals send an event: the sixth finished advert sends "ad_6", the seventh
        // none.
        if (count == 1 || count == 6 || count == 10 || count == 15 || count == 20) {
            engine::Log::Info("总广告次数打点-" + std::to_string(Vantor::PlayerDataMgr::Inst()->data->playGameTime / 60));
            EventAnalyticsMgr::SendEvent(engine::Format("ad_{0}", count), "EmptyKey", "EmptyValue");
        }
    }
    const std::string adId = AdPlacementId(r.placement);
    engine::Log::Info("广告点打点-" + adId);
    EventAnalyticsMgr::SendEvent("event_ad", "ad_id", adId);
}

void RewardedAdMgr::CountAdRewardTaken() {
    if (FreeOfAds()) return;
    std::vector<int32_t>* n = AdsCounters();
    if (!n) return;
    const int32_t watched = ++(*n)[0];
    // The offer is due at the second reward if fewer than three plain rewards were taken, and at
    // every tenth: 10, 20, 30.
    const bool due = (watched == 2 && (*n)[1] < 3) || watched % 10 == 0;
    const int today = DataTimeHelp::Now().Day();
    if (due && (*n)[2] != today) {
        Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_FreeAds);
        // The offer at 2 does not use up the day, so one at 10 can still follow on the same day;
        // after that, 20 on that day shows nothing.
        if (watched != 2) (*n)[2] = today;
    }
}

void RewardedAdMgr::CountPlainRewardTaken() {
    if (FreeOfAds()) return;
    std::vector<int32_t>* n = AdsCounters();
    if (!n) return;
    const int32_t declined = ++(*n)[1];
    // Tests for exactly 5 on a counter that only rises here, so the offer comes at the fifth plain
    // reward or not at all: with two or more adverts taken by then, it is passed over.
    if (declined == 5 && (*n)[0] < 2) Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_FreeAds);
}
