// Rewarded adverts end to end: the front end, the SDK manager, the rewarded-video manager and
// the local SDK with each outcome a test can choose.
#include <algorithm>
#include <cmath>

#include "ServicesFixture.h"
#include "engine/core/GameObject.h"
#include "player/PlayerRecords.h"
#include "services/AdSdkMgr.h"
#include "services/RewardedAdMgr.h"
#include "services/SolarMgr.h"

namespace services_test {
namespace {

class AdvertsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        EventAnalyticsMgr::Init();
        AdSdkMgr::Inst()->InitAdSdk();
        Run(0.1);  // started, registered, first advert loaded
        ASSERT_EQ(AdSdkMgr::Inst()->initState, AdSdkMgr::InitState::InitializSuccess);
        ASSERT_TRUE(AdMediationSdk::Get().IsRewardedAdReady(RewardedVideoMgr::rewardUnitId));
        EventAnalyticsMgr::ClearSent();
    }

    struct Outcome {
        int success = 0, fail = 0;
    };
    // Asks for an advert; the counts fill in as callbacks run.
    RewardedAdMgr::RequestId Ask(Outcome& o, AdPlacement where = AdPlacement::ad_box, engine::Component* owner = nullptr) {
        return RewardedAdMgr::Inst()->ShowRewardedAd([&o] { ++o.success; }, [&o] { ++o.fail; }, where, owner);
    }
    static int Rewarded() { return Data().playAdsNum[3]; }
};

TEST_F(AdvertsTest, EachOutcomeReachesTheRightCallback) {
    struct Case {
        AdOutcome outcome;
        int success, fail;
        bool tip;  // the "no advert ready" tip (a NotLoad result)
        double wait;
    };
    const Case cases[] = {
        {AdOutcome::Complete, 1, 0, false, 2},
        {AdOutcome::Skip, 0, 1, false, 2},  // closed early reports Fail
        {AdOutcome::Fail, 0, 0, true, 2},
        {AdOutcome::NoFill, 0, 0, true, 2},
        {AdOutcome::Late, 1, 0, false, 6},  // late, but its panel is still open: paid
    };
    int rewarded = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(AdOutcomeName(c.outcome));
        Run(5);  // past the debounce; the advert chain has reloaded
        AdMediationSdk::Get().SetNextOutcome(c.outcome);
        engine::LogCapture log;
        Outcome o;
        ASSERT_NE(Ask(o), 0u);
        EXPECT_EQ(o.success + o.fail, 0) << "answered inside the call";
        Run(c.wait);
        EXPECT_EQ(o.success, c.success);
        EXPECT_EQ(o.fail, c.fail);
        EXPECT_EQ(log.Contains("广告未加载成功"), c.tip);
        rewarded += c.success;
        EXPECT_EQ(Rewarded(), rewarded);
        EXPECT_FALSE(RewardedAdMgr::Inst()->IsAnyWaiting());
    }
    // Only rewarded adverts count and report: "ad_1" once, "event_ad" per reward.
    EXPECT_EQ(CountEvent("ad_1"), 1u);
    EXPECT_EQ(CountEvent("event_ad"), 2u);
    EXPECT_EQ(EventAnalyticsMgr::Sent().back().value, "ad_box_1");
}

TEST_F(AdvertsTest, LateResultAfterThePanelClosedPaysNothing) {
    engine::GameObject* panel = engine::GameObject::Create("OfflinePanel");
    engine::Component* owner = panel->transform();
    // Hidden while the advert runs.
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Late);
    Outcome o;
    ASSERT_NE(Ask(o, AdPlacement::ad_offline, owner), 0u);
    Run(1);
    panel->SetActive(false);
    engine::LogCapture log;
    Run(5);
    EXPECT_EQ(o.success + o.fail, 0);
    EXPECT_EQ(Rewarded(), 0);
    EXPECT_EQ(CountEvent("event_ad"), 0u);
    EXPECT_TRUE(log.Contains("广告结果到达时面板已关闭"));

    // Cancelled by the panel (its close while the advert runs).
    Run(2);
    AdMediationSdk::Get().SetNextOutcome(AdOutcome::Late);
    Outcome o2;
    const auto id = Ask(o2, AdPlacement::ad_Thief);
    EXPECT_TRUE(RewardedAdMgr::Inst()->IsWaiting(id));
    RewardedAdMgr::Inst()->CancelRewardedAd(id);
    EXPECT_FALSE(RewardedAdMgr::Inst()->IsWaiting(id));
    Run(6);
    EXPECT_EQ(o2.success, 0);
    EXPECT_EQ(Rewarded(), 0);

    // A result for a request already answered changes nothing.
    engine::LogCapture log2;
    RewardedAdMgr::Inst()->OnRewardedAdResult(id, EADShowResult::Success);
    EXPECT_EQ(o2.success, 0);
    EXPECT_TRUE(log2.Contains("广告结果对应的请求已处理"));
}

TEST_F(AdvertsTest, DebounceRunsOnRealTimeFromTheStart) {
    // The very first request is accepted, whatever the clock says.
    Outcome a, b;
    EXPECT_NE(Ask(a), 0u);
    Run(0.5);
    EXPECT_EQ(Ask(b), 0u) << "0.5 s after the last accepted request";
    Run(2);
    EXPECT_EQ(a.success, 1);
    EXPECT_EQ(b.success + b.fail, 0);
    // At a time scale of 0.01 one real second still opens the next request.
    engine::Time::setTimeScale(0.01f);
    Outcome c;
    EXPECT_NE(Ask(c), 0u);
    Run(1.05);
    Outcome d;
    EXPECT_NE(Ask(d), 0u);
    Run(2);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(c.success, 1);
}

TEST_F(AdvertsTest, AdvertFreeOwnerIsRewardedAtOnceWithoutAnAdvert) {
    Mgr()->GetStoreData()->buyAdsFree = true;
    const size_t asked = AdMediationSdk::Get().requests.size();
    Outcome o, again;
    EXPECT_NE(Ask(o), 0u);
    EXPECT_EQ(o.success, 1);
    // The debounce also holds after a free reward.
    Run(0.5);
    EXPECT_EQ(Ask(again), 0u);
    EXPECT_EQ(again.success, 0);
    Run(2);
    EXPECT_EQ(AdMediationSdk::Get().requests.size(), asked);
    EXPECT_EQ(Rewarded(), 0);
    EXPECT_TRUE(EventAnalyticsMgr::Sent().empty());
}

TEST_F(AdvertsTest, CountEventsAtTheFirstSixthTenthFifteenthAndTwentieth) {
    std::vector<std::string> sent;
    for (int i = 1; i <= 21; ++i) {
        Outcome o;
        ASSERT_NE(Ask(o), 0u);
        Run(2);
        ASSERT_EQ(o.success, 1) << i;
    }
    for (const auto& e : EventAnalyticsMgr::Sent())
        if (e.name.rfind("ad_", 0) == 0) sent.push_back(e.name);
    EXPECT_EQ(sent, (std::vector<std::string>{"ad_1", "ad_6", "ad_10", "ad_15", "ad_20"}));
    EXPECT_EQ(Rewarded(), 21);
}

TEST_F(AdvertsTest, RewardAndRevenueOfOneShowReportRevenueOnce) {
    SolarMgr::Inst()->asked.clear();
    Outcome o;
    Ask(o);
    Run(0.2);
    AdMediationSdk::Get().ClickShownAd();
    Run(2);
    EXPECT_EQ(o.success, 1);
    size_t revenue = 0, clicks = 0;
    for (const auto& a : SolarMgr::Inst()->asked) {
        if (a.rfind("SendAdsRewardValue", 0) == 0) ++revenue;
        if (a.rfind("SendAdsClcik", 0) == 0) ++clicks;
    }
    EXPECT_EQ(revenue, 1u);
    EXPECT_EQ(clicks, 1u);
}

TEST_F(AdvertsTest, StartUpStatesAndRepeatedStartsSubscribeOnce) {
    ResetServices();
    NewPlayer();
    AdMediationSdk& sdk = AdMediationSdk::Get();
    AdSdkMgr* mgr = AdSdkMgr::Inst();
    std::vector<EADShowResult> got;
    auto show = [&] { mgr->ShowRewardedVideo([&](EADShowResult r) { got.push_back(r); }); };
    sdk.failNextInit = true;
    mgr->InitAdSdk();
    // Still starting: NotLoad at once, nothing shown or started.
    show();
    EXPECT_EQ(got, std::vector<EADShowResult>{EADShowResult::NotLoad});
    EXPECT_EQ(std::count(sdk.requests.begin(), sdk.requests.end(), "InitializeSdk"), 1);
    Run(0.1);
    EXPECT_EQ(mgr->initState, AdSdkMgr::InitState::InitialiFail);
    // After a failed start: NotLoad, and the start is tried again (failing once more, then not).
    sdk.failNextInit = true;
    show();
    Run(0.1);
    EXPECT_EQ(mgr->initState, AdSdkMgr::InitState::InitialiFail);
    show();
    Run(0.1);
    EXPECT_EQ(got.size(), 3u);
    EXPECT_EQ(mgr->initState, AdSdkMgr::InitState::InitializSuccess);
    mgr->InitAdSdk();
    Run(0.1);
    EXPECT_EQ(std::count(sdk.requests.begin(), sdk.requests.end(), "InitializeSdk"), 4);
    EXPECT_EQ(sdk.SdkInitializedListenerCount(), 1u);
    EXPECT_EQ(sdk.RewardedAdListenerCount(), 1u);
    // One reward, one grant.
    Outcome o;
    Ask(o);
    Run(2);
    EXPECT_EQ(o.success, 1);
    EXPECT_EQ(Rewarded(), 1);
}

TEST_F(AdvertsTest, LoadFailuresBackOffAndStopAtTwentyUntilTheSdkStartsAgain) {
    AdMediationSdk& sdk = AdMediationSdk::Get();
    auto loads = [&] { return std::count(sdk.requests.begin(), sdk.requests.end(), "LoadRewardedAd"); };
    sdk.SetNextOutcome(AdOutcome::NoFill);  // the loaded advert goes; one load finds no fill
    sdk.FailNextLoads(19, AdErrorCode::NetworkError);
    Outcome o;
    Ask(o);  // NotLoad: the player's request starts a load
    const auto first = loads();
    Run(0.1);
    EXPECT_EQ(RewardedVideoMgr::Inst()->loadErrorCount, 1);
    Run(1.8);
    EXPECT_EQ(loads(), first) << "the retry waits 2 s";
    Run(0.2);
    EXPECT_EQ(loads(), first + 1);
    engine::LogCapture log;
    Run(1100);  // 4 + 8 + 16 + 32 + 64 s ... up to the twentieth failure
    EXPECT_EQ(RewardedVideoMgr::Inst()->loadErrorCount, 20);
    EXPECT_TRUE(log.Contains("##SDK 激励视频拉取广告错误次数已达上限"));
    EXPECT_EQ(loads(), first + 19);  // twenty loads, twenty failures
    Run(200);
    EXPECT_EQ(loads(), first + 19) << "no further load on its own";
    // A player asking gets the tip and starts no load: the cap holds.
    Outcome again;
    Ask(again);
    EXPECT_EQ(loads(), first + 19);
    EXPECT_EQ(RewardedVideoMgr::Inst()->loadErrorCount, 20);
    // The SDK starting again starts the chain afresh; the network answers now.
    AdSdkMgr::Inst()->InitAdSdk();
    Run(2);
    EXPECT_GT(loads(), first + 19);
    EXPECT_EQ(RewardedVideoMgr::Inst()->loadErrorCount, 0);
    Run(2);
    Outcome third;
    Ask(third);
    Run(2);
    EXPECT_EQ(third.success, 1);
    EXPECT_EQ(o.success + again.success, 0);
}

TEST_F(AdvertsTest, AdvertFreeOfferRule) {
    RewardedAdMgr* m = RewardedAdMgr::Inst();
    std::vector<int32_t>& n = Data().playAdsNum;
    auto offers = [] { return StoreStandIn().calls.size(); };
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 0u);
    m->CountAdRewardTaken();  // the second, with fewer than 3 declines: every time, day not kept
    EXPECT_EQ(offers(), 1u);
    EXPECT_EQ(StoreStandIn().calls.back(), "StorePanel 0");
    EXPECT_EQ(n[2], 0);
    n[0] = 1;
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 2u);
    n[0] = 1;
    n[1] = 3;
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 2u);
    n[0] = 9;  // the tenth: once per day of the month
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 3u);
    EXPECT_EQ(n[2], 1);
    n[0] = 19;
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 3u);
    engine::Clock::Set(engine::DateTime(2030, 7, 1, 12, 0, 0));  // the same day number next month
    n[0] = 29;
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 3u);
    engine::Clock::Set(engine::DateTime(2030, 7, 2, 12, 0, 0));
    n[0] = 39;
    m->CountAdRewardTaken();
    EXPECT_EQ(offers(), 4u);
    // Declines: the fifth offers it while fewer than 2 adverts were watched; the sixth does not.
    n = {1, 4, 0, 0};
    m->CountPlainRewardTaken();
    EXPECT_EQ(offers(), 5u);
    m->CountPlainRewardTaken();
    EXPECT_EQ(offers(), 5u);
    n = {2, 4, 0, 0};
    m->CountPlainRewardTaken();
    EXPECT_EQ(offers(), 5u);
    // Advert-free owners are not counted.
    Mgr()->GetStoreData()->buyAdsFree = true;
    m->CountAdRewardTaken();
    m->CountPlainRewardTaken();
    EXPECT_EQ(n, (std::vector<int32_t>{2, 5, 0, 0}));
}

}  // namespace
}  // namespace services_test
