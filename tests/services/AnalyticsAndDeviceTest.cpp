// The analytics hub and its back ends, the analytics file, the social SDK, the device
// utilities, and the console's service commands.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <nlohmann/json.hpp>

#include "ServicesFixture.h"
#include "app/CommandLine.h"
#include "framework/console/ConsoleCommands.h"
#include "services/FacebookMgr.h"
#include "services/IphoneDeviceMgr.h"
#include "services/ServicesRegistration.h"
#include "services/SolarMgr.h"

namespace services_test {
namespace {

using AnalyticsTest = ServicesTest;

// Each line is parsed on its own, and parse throws on a blank or half-written one, so a broken
// file fails the calling test. A file that does not exist gives an empty vector, because the first
// getline fails at once.
std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(AnalyticsFile::Path());
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

// Four events are sent but three are expected throughout: "early" goes out before Init has
// subscribed a back end, and it is dropped rather than queued for later.
TEST_F(AnalyticsTest, EventsBeforeStartUpAreLostThenReachTheFileOneLineEach) {
    AnalyticsFile::SetEnabled(true);
    EventAnalyticsMgr::SendEvent("early", "EmptyKey", "EmptyValue");
    EXPECT_TRUE(EventAnalyticsMgr::Sent().empty());
    EventAnalyticsMgr::Init();
    Run(0.5);
    EventAnalyticsMgr::SendEvent("event_ad", "ad_id", "ad_box_1");
    EventAnalyticsMgr::SendEvent("ad_1", "EmptyKey", "EmptyValue");
    EventAnalyticsMgr::SendEvent("score", "value", 2.5);
    // The file is read straight after the last send, with no Run between, so a line has to be on
    // disk by the time SendEvent returns.
    const auto lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["name"], "event_ad");
    // The whole params object is compared, so an extra key would fail here as well as a wrong
    // value.
    EXPECT_EQ(lines[0]["params"], (nlohmann::json{{"ad_id", "ad_box_1"}}));
    // The stamp can be checked against the current engine time because no Run has moved the clock
    // since the events were sent.
    EXPECT_NEAR(lines[0]["time"].get<double>(), engine::Time::timeAsDouble(), 1e-6);
    EXPECT_EQ(lines[1]["params"]["EmptyKey"], "EmptyValue");
    // The number has to stay a JSON number; the string "2.5" would not compare equal to 2.5.
    EXPECT_EQ(lines[2]["params"]["value"], 2.5);
    EXPECT_EQ(EventAnalyticsMgr::Sent().size(), 3u);
    EXPECT_EQ(AndroidBridge::Get().CountCalls("com.tessora.firebase.Analytics.FirebaseSendEvent"), 3u);
}

TEST_F(AnalyticsTest, NoAnalyticsFlagWritesNoFile) {
    std::string error;
    auto cl = ParseCommandLine({"--no-analytics"}, error);
    ASSERT_TRUE(cl);
    EXPECT_TRUE(cl->noAnalytics);
    EXPECT_FALSE(ParseCommandLine({}, error)->noAnalytics);
    // The flag is the negative of the switch, so it is inverted here. It stops the file alone: the
    // event below still reaches Sent().
    AnalyticsFile::SetEnabled(!cl->noAnalytics);
    EventAnalyticsMgr::Init();
    EventAnalyticsMgr::SendEvent("event_ad", "ad_id", "ad_box_1");
    EXPECT_EQ(EventAnalyticsMgr::Sent().size(), 1u) << "still handed to the back end";
    EXPECT_FALSE(fs::exists(AnalyticsFile::Path()));
}

// The bridge start can fail at three stages: finding the class, getting its instance, and calling
// its init method. Subscribing has to come after all three, or events would go to a back end that
// never started.
TEST_F(AnalyticsTest, FailedBridgeStartSubscribesNothing) {
    struct Case {
        const char* what;
        std::function<void(AndroidBridge&)> breakIt;
        const char* log;
    };
    const Case cases[] = {
        {"class", [](AndroidBridge& b) { b.missingClasses.insert(AndroidBridge::kAnalyticsClass); }, "安卓目标类为空"},
        {"instance", [](AndroidBridge& b) { b.missingInstances.insert(AndroidBridge::kAnalyticsClass); }, "安卓目标对象为空"},
        {"throws",
         [](AndroidBridge& b) { b.failingMethods.insert(std::string(AndroidBridge::kAnalyticsClass) + ".InitFirebaseAnalytics"); },
         "Init FirebaseAnalytics Fail: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reset comes before the break, so each case carries only its own fault. A class still
        // missing from the first case would hide the instance failure of the second.
        ResetServices();
        c.breakIt(AndroidBridge::Get());
        engine::LogCapture log;
        // The back end is started directly. EventAnalyticsMgr::Init would bring up the social SDK
        // too, and the subscriber count would no longer speak for this back end alone.
        FirebaseAnalyticsMgr::Inst()->Init();
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(EventAnalyticsMgr::SubscriberCount(), 0u);
        EventAnalyticsMgr::SendEvent("lost", "EmptyKey", "EmptyValue");
        EXPECT_TRUE(EventAnalyticsMgr::Sent().empty());
    }
}

TEST_F(AnalyticsTest, SocialSdkStartsWithoutLoggingItsParameters) {
    // The capture opens before Init so that everything the start logs falls inside the search
    // below.
    engine::LogCapture log;
    EventAnalyticsMgr::Init();
    EXPECT_TRUE(log.Contains("SDK Facebook 开始初始化"));
    EXPECT_TRUE(log.Contains("SDK Facebook 初始化成功"));
    const SDK_JiaMi_Parm* param = SdkParamLoader::GetSdkParam();
    ASSERT_TRUE(param);
    // Two of the four parameters searched for are max ones, so the advert SDK is started and given
    // time to run before the log and the bridge calls are examined.
    AdSdkMgr::Inst()->InitAdSdk();
    Run(0.2);
    for (const std::string& secret : {param->fbAppID, param->fbClientToken, param->maxSDKey, param->maxAndoridRewardID}) {
        // An empty parameter would be found at position 0 of every text, so the searches below
        // mean something only for non-empty values.
        ASSERT_FALSE(secret.empty());
        for (const auto& text : log.Texts()) EXPECT_EQ(text.find(secret), std::string::npos) << text;
        for (const auto& call : AndroidBridge::Get().calls) EXPECT_EQ(call.find(secret), std::string::npos) << call;
    }
    EXPECT_EQ(AndroidBridge::Get().CountCalls("com.tessora.facebook.facebookEvent.InitFacebookSDK"), 1u);

    // Sharing: the store page of the app.
    FacebookMgr::Inst()->Share();
    const ServiceSettings& s = ServiceSettings::Get();
    EXPECT_TRUE(log.Contains("Facebook 分享链接：" + s.storeAppPageUrl + s.appIdentifier));
    EXPECT_EQ(CountEvent("FacebookShare"), 1u);

    // A failed start sends its event and leaves sharing refused.
    ResetServices();
    EventAnalyticsMgr::Init();  // Firebase first, so the failure event reaches it
    AndroidBridge::Get().failingMethods.insert(std::string(AndroidBridge::kFacebookEventClass) + ".InitFacebookSDK");
    // The hub's Init has just started the social SDK with success, so the flag is cleared by hand
    // to keep that earlier start out of the failing one.
    FacebookMgr::Inst()->init = false;
    auto* android = new Facebook_Android();
    // The manager owns the new object from here and drops the one it held; the raw pointer stays
    // usable only while the manager keeps it.
    FacebookMgr::Inst()->facebook.reset(android);
    android->Init();
    EXPECT_EQ(CountEvent("SDK_Facebook_InitFail"), 1u);
    engine::LogCapture log2;
    android->Share();
    EXPECT_TRUE(log2.Contains("Facebook 尝试分享，但是并未初始化"));
}

TEST_F(AnalyticsTest, AttributionManagerNamesProductsAndLogsCodes) {
    // Only the last part of a dotted product id is kept, so "com.idlemall.gems1" gives "gems1". An
    // id without a dot gives an empty string, not the id itself.
    EXPECT_EQ(SolarMgr::GetProductName("com.idlemall.gems1"), "gems1");
    EXPECT_EQ(SolarMgr::GetProductName("nodots"), "");
    engine::LogCapture log;
    // The callbacks are called by hand, with no SDK behind them. Code 0 logs both the code and the
    // success line; the non-zero code 3 takes the failure branch and shows up in its text.
    SolarMgr::Inst()->onInitCallback(0);
    SolarMgr::Inst()->attributionCallback(3, "organic");
    EXPECT_TRUE(log.Contains("Solor Code:0"));
    EXPECT_TRUE(log.Contains("Solor InitSuccess"));
    EXPECT_TRUE(log.Contains("Solor 归因失败：3"));
}

using DeviceTest = ServicesTest;

TEST_F(DeviceTest, PhoneLanguageFromTheSystemThenFromTheBridgeText) {
    struct Case {
        SystemLanguage system;
        const char* language;  // the bridge's language code
        PhoneLanguage expected;
    };
    // The first three rows pair a mapped system language with "en" to show that the bridge is not
    // consulted for them. In the later rows the bridge code decides: "hi" and "in" both mean
    // India, "MS" shows that case is ignored, and the unlisted "fr" ends at English.
    const Case cases[] = {
        {SystemLanguage::Chinese, "en", PhoneLanguage::ChineseSimplified},
        {SystemLanguage::ChineseTraditional, "en", PhoneLanguage::ChineseTraditional},
        {SystemLanguage::German, "en", PhoneLanguage::German},
        {SystemLanguage::Russian, "en", PhoneLanguage::English},  // not mapped: the bridge decides
        {SystemLanguage::Vietnamese, "hi", PhoneLanguage::India},
        {SystemLanguage::Unknown, "in", PhoneLanguage::India},
        {SystemLanguage::Unknown, "MS", PhoneLanguage::Malaysia},
        {SystemLanguage::Unknown, "fr", PhoneLanguage::English},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ResetServices();
        DeviceFacts::systemLanguage = c.system;
        AndroidBridge::Get().languageCode = c.language;
        TessoraSDKUtilsMgr::Inst()->Init();
        EXPECT_EQ(TessoraSDKUtilsMgr::Inst()->GetPhoneLanguage(), static_cast<int>(c.expected));
    }
    // The "fr" here is left over from the last row of the loop, so this check depends on the order
    // of the cases.
    EXPECT_EQ(TessoraSDKUtilsMgr::Inst()->GetCountryAndLanguage(), std::optional<std::string>("US-fr"));
    // For "zh" the country picks the script: CN gives "zh-cn" and TW gives "zh-hant".
    EXPECT_EQ(TessoraSDKUtilsMgr::LanguagePart("CN-zh"), "zh-cn");
    EXPECT_EQ(TessoraSDKUtilsMgr::LanguagePart("TW-zh"), "zh-hant");
    engine::LogCapture log;
    // The text must split into exactly two parts. "en" has one and "a-b-c" has three, so both
    // return an empty string and log the failure, which makes the count of 2.
    EXPECT_EQ(TessoraSDKUtilsMgr::LanguagePart("en"), "");
    EXPECT_EQ(TessoraSDKUtilsMgr::LanguagePart("a-b-c"), "");
    EXPECT_EQ(log.Count("获取语言失败: "), 2u);
}

TEST_F(DeviceTest, SystemLanguageFromTheLocale) {
    // The encoding after "." and the modifier after "@" are ignored, and "-" works like "_". A
    // script tag outranks the region: zh_HK is Traditional, but zh_Hans_HK is Simplified. A real
    // language without a mapping, hi_IN, is Other, while "C", "POSIX" and an empty locale are
    // Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified}, {"zh_SG", SystemLanguage::ChineseSimplified},
        {"zh-Hans", SystemLanguage::ChineseSimplified},     {"zh_Hans_HK", SystemLanguage::ChineseSimplified},
        {"zh_TW.Big5", SystemLanguage::ChineseTraditional}, {"zh_HK.UTF-8", SystemLanguage::ChineseTraditional},
        {"zh-Hant", SystemLanguage::ChineseTraditional},    {"zh", SystemLanguage::Chinese},
        {"en_GB.UTF-8", SystemLanguage::English},           {"de_DE@euro", SystemLanguage::German},
        {"pt_BR", SystemLanguage::Portuguese},              {"nb_NO", SystemLanguage::Norwegian},
        {"ru_RU.KOI8-R", SystemLanguage::Russian},          {"hi_IN", SystemLanguage::Other},
        {"C.UTF-8", SystemLanguage::Unknown},               {"POSIX", SystemLanguage::Unknown},
        {"", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) EXPECT_EQ(DeviceFacts::FromLocale(locale), expected) << locale;
    // The environment's precedence: LC_ALL, then LC_MESSAGES, then LANG; an empty one is not set.
    struct Env {
        const char *all, *messages, *lang, *expected;
    };
    const Env envs[] = {{"zh_TW.UTF-8", "fr_FR", "de_DE", "zh_TW.UTF-8"},
                        {"", "fr_FR", "de_DE", "fr_FR"},
                        {nullptr, nullptr, "zh_CN.UTF-8", "zh_CN.UTF-8"},
                        {nullptr, nullptr, nullptr, ""}};
    // A null pointer removes the variable and "" sets it to an empty value. The table needs both
    // states, since an empty LC_ALL has to be passed over just like a missing one.
    auto put = [](const char* name, const char* v) {
        if (v) ::setenv(name, v, 1);
        else ::unsetenv(name);
    };
    // The values are copied because later setenv calls may invalidate the pointers from getenv.
    // The optional keeps "not set" apart from "set but empty" for the restore.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
    for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(n);
        saved.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    }
    for (const Env& e : envs) {
        put("LC_ALL", e.all);
        put("LC_MESSAGES", e.messages);
        put("LANG", e.lang);
        // A non-fatal check is used so that a mismatch still lets the loop finish and reach the
        // restore; returning early would leave the altered environment to later tests in the same
        // process.
        EXPECT_EQ(engine::Application::SystemLocale(), e.expected);
    }
    for (const auto& [n, v] : saved) put(n.c_str(), v ? v->c_str() : nullptr);
}

TEST_F(DeviceTest, FailedStartSendsItsEventAndLeavesTheCallsEmpty) {
    // The hub starts first so that a back end is subscribed when the failing start below sends its
    // event.
    EventAnalyticsMgr::Init();
    AndroidBridge::Get().missingClasses.insert(TessoraSDKUtils_Android::kClassName);
    TessoraSDKUtilsMgr::Inst()->isInit = false;  // the new player's language choice started it already
    engine::LogCapture log;
    TessoraSDKUtilsMgr::Inst()->Init();
    EXPECT_TRUE(log.Contains("初始化通用工具失败："));
    EXPECT_TRUE(log.Contains("SDK通用工具 初始化失败:"));
    EXPECT_EQ(CountEvent("common_utils_fail"), 1u);
    // After the failed start a query returns an empty optional and InAppReview makes no bridge
    // call, while GetPhoneLanguage still answers with a usable value, English.
    EXPECT_FALSE(TessoraSDKUtilsMgr::Inst()->GetCountryAndLanguage());
    TessoraSDKUtilsMgr::Inst()->InAppReview();
    EXPECT_EQ(AndroidBridge::Get().CountCalls("com.tessora.utils.sdk.InAppReview"), 0u);
    EXPECT_EQ(TessoraSDKUtilsMgr::Inst()->GetPhoneLanguage(), static_cast<int>(PhoneLanguage::English));
}

TEST_F(DeviceTest, ReviewAndFeedbackMail) {
    TessoraSDKUtilsMgr::Inst()->Init();
    TessoraSDKUtilsMgr::Inst()->InAppReview();
    EXPECT_EQ(AndroidBridge::Get().CountCalls("com.tessora.utils.sdk.InAppReview"), 1u);
    engine::LogCapture log;
    TessoraSDKUtilsMgr::Inst()->EmailFeed("help@example.com");
    // The link is recorded even though nothing could open it, so a recorded URL says what was
    // asked for, not that it opened.
    ASSERT_EQ(DeviceFacts::openedUrls.size(), 1u);
    EXPECT_EQ(DeviceFacts::openedUrls[0],
              TessoraSDKUtilsMgr::FeedbackMailUrl("help@example.com", ServiceSettings::Get().productName,
                                                  engine::Application::Version()));
    EXPECT_TRUE(log.Contains("nothing on this device opens mailto:help@example.com?")) << "no desktop here";
    // On a desktop its handler gets the link, and the console says so.
    DeviceFacts::launcher = [](const std::string& url, std::string& how) {
        how = "a test handler";
        return url.rfind("mailto:", 0) == 0;
    };
    TessoraSDKUtilsMgr::Inst()->EmailFeed("help@example.com");
    EXPECT_TRUE(log.Contains("opened mailto:help@example.com?")) << "the console says what it opened";
    EXPECT_TRUE(log.Contains(" with a test handler"));
    // The launcher is static, so it is cleared here or later tests would go on using this lambda.
    DeviceFacts::launcher = nullptr;
    // Both the subject and the body are percent-encoded: a space becomes %20, a newline %0A and a
    // colon %3A. The body opens with four newlines, ahead of the closing text and the app's name
    // and version.
    EXPECT_EQ(TessoraSDKUtilsMgr::FeedbackMailUrl("a@b.c", "Idle Mall", "1.2.3"),
              "mailto:a@b.c?subject=Idle%20Mall%20Feedback&body=%0A%0A%0A%0AYour%20feedback%20is%20important%20to%20us%0A"
              "Thanks%20a%20lot.%0AApp%20Name%3AIdle%20Mall%0AApp%20Version%3A1.2.3");
}

TEST_F(DeviceTest, IphoneModelsAndTheExtraTallScreen) {
    struct Case {
        const char* model;
        bool pad;
        IphoneDeviceModel dev;
        bool extraTall;
    };
    // The extra-tall boundary lies inside one major number: iPhone14,3 is not extra tall but
    // iPhone14,7 is. A model that is not in the table counts as extra tall if it is a phone, but
    // not if it is a pad.
    const Case cases[] = {
        {"iPhone8,4", false, IphoneDeviceModel::iPhoneSE, false},
        {"iPhone10,6", false, IphoneDeviceModel::iPhoneX, false},
        {"iPhone13,1", false, IphoneDeviceModel::iPhone12mini, false},
        {"iPhone14,3", false, IphoneDeviceModel::iPhone13ProMax, false},
        {"iPhone14,7", false, IphoneDeviceModel::iPhone14, true},
        {"iPhone16,2", false, IphoneDeviceModel::iPhone15ProMax, true},
        {"iPhone17,2", false, IphoneDeviceModel::iPhone16ProMax, true},
        {"iPhone99,1", false, IphoneDeviceModel::UnKnow, true},  // a newer model than the table
        {"iPad13,4", true, IphoneDeviceModel::UnKnow, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        DeviceFacts::deviceModel = c.model;
        engine::LogCapture log;
        // Init runs again for each row without a reset, so it has to overwrite earlier results:
        // iPhone99,1 follows a known model and must bring dev back to UnKnow.
        IphoneDeviceMgr::Init();
        EXPECT_TRUE(log.Contains(std::string("设备型号：") + c.model));
        EXPECT_EQ(IphoneDeviceMgr::isPad, c.pad);
        EXPECT_EQ(IphoneDeviceMgr::dev, c.dev);
        EXPECT_EQ(IphoneDeviceMgr::IsIphoneExtraHigt(), c.extraTall);
        const auto texts = log.Texts();
        // Whole entries are compared, so the model line containing "iPad13,4" does not count as
        // the separate "Pad" entry.
        EXPECT_EQ(std::count(texts.begin(), texts.end(), "Pad"), c.pad ? 1 : 0);
    }
    // These fields are static and would otherwise carry the last row's pad result into later
    // tests.
    IphoneDeviceMgr::isPad = false;
    IphoneDeviceMgr::dev = IphoneDeviceModel::UnKnow;
}

using ConsoleServicesTest = ServicesTest;

TEST_F(ConsoleServicesTest, AdsAndBillingSetTheNextOutcomeAndSaySo) {
    // The command registry is shared, so it is emptied before registering and again at the end, to
    // keep these commands out of other tests.
    Vantor::ConsoleCommands::ResetForTests();
    Vantor::RegisterServices();
    // Find's result is used unchecked, so the name must be a registered command.
    auto run = [](const std::string& name, std::vector<std::string> args) {
        return Vantor::ConsoleCommands::Find(name)->run(args, "");
    };
    auto r = run("ads", {"skip"});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.text, "ads: the next advert is closed early: no reward");
    EXPECT_EQ(AdMediationSdk::Get().NextOutcome(), AdOutcome::Skip);
    // Without an argument the command reports the current choice, here still the "skip" set above.
    EXPECT_NE(run("ads", {}).text.find("closed early"), std::string::npos);
    EXPECT_FALSE(run("ads", {"maybe"}).ok);
    r = run("billing", {"pending"});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.text, "billing: the next purchase stays pending, then completes 3 s later");
    EXPECT_EQ(BillingStore::Get().NextOutcome(), PurchaseOutcome::Pending);
    // The words typed at the console must match PurchaseOutcomeName exactly, so renaming an
    // outcome in one place only would fail here.
    for (const char* w : {"complete", "fail", "cancel", "duplicate", "noanswer"}) {
        EXPECT_TRUE(run("billing", {w}).ok) << w;
        EXPECT_STREQ(PurchaseOutcomeName(BillingStore::Get().NextOutcome()), w);
    }
    // Choosing "pending" earlier only set the outcome for a next purchase. None was made, so there
    // is nothing to settle and the command refuses.
    EXPECT_FALSE(run("billing", {"settle"}).ok) << "nothing pending";
    EXPECT_FALSE(run("billing", {"free"}).ok);
    Vantor::ConsoleCommands::ResetForTests();
}

}  // namespace
}  // namespace services_test
