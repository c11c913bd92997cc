/*
 * Starts the social SDK through the Android bridge and shares a link to the store page.
 * FacebookMgr creates and owns the Android object and passes events and shares on to it once
 * isSuccess is set. That flag says that Init returned without throwing; the Android object keeps
 * its own isInit_ for whether the SDK call went through, and its Share checks it. Both objects
 * subscribe to the analytics manager and unsubscribe when destroyed.
 */
#include "services/FacebookMgr.h"

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/SdkParamLoader.h"
#include "services/AndroidBridge.h"
#include "services/ServiceSettings.h"

// ---- Android form -----------------------------------------------------------------------------

Facebook_Android::~Facebook_Android() {
    // Subscribe was given a raw pointer to this object, so the subscription must end before the
    // object does.
    if (subscribed_) EventAnalyticsMgr::Unsubscribe(this);
}

void Facebook_Android::Init() {
    AndroidBridge& bridge = AndroidBridge::Get();
    try {
        // A missing class or instance is logged and returns without an exception, leaving isInit_
        // false.
        if (!bridge.HasClass(AndroidBridge::kFacebookEventClass)) {
            engine::Log::Info("安卓Event目标类为空");
            return;
        }
        if (!bridge.GetInstance(AndroidBridge::kFacebookEventClass)) {
            engine::Log::Info("安卓Event目标对象为空");
            return;
        }
        // Without readable service parameters the SDK gets empty ones and says so itself.
        const SDK_JiaMi_Parm* param = SdkParamLoader::GetSdkParam();
        // Declared in this scope, not inside the if, because param may point to it until the
        // bridge call is done.
        const SDK_JiaMi_Parm none;
        if (!param) param = &none;
        // The app id is a service parameter: the log only says whether there is one.
        engine::Log::Info(std::string("appid:") + (param->fbAppID.empty() ? "（空）" : "***"));
        bridge.Call(AndroidBridge::kFacebookEventClass, "InitFacebookSDK",
                    {BridgeArg(param->fbAppID, true), BridgeArg(param->fbClientToken, true),
                     BridgeArg(Vantor::GameConfig::IsDebugModel())});
        // Reached when the bridge call did not throw. The subscribed_ check keeps a repeated Init
        // from subscribing twice.
        isInit_ = true;
        if (!subscribed_) {
            EventAnalyticsMgr::Subscribe(this);
            subscribed_ = true;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("初始化Facebook Event 失败:") + e.what());
        EventAnalyticsMgr::SendEvent("SDK_Facebook_InitFail", "EmptyKey", "EmptyValue");
    }
}

void Facebook_Android::Share() {
    if (!isInit_) {
        engine::Log::Error("Facebook 尝试分享，但是并未初始化");
        return;
    }
    AndroidBridge& bridge = AndroidBridge::Get();
    try {
        // The share class is looked up on the first share and remembered. After a failure
        // shareReady_ stays false, so the next share looks again.
        if (!shareReady_) {
            if (!bridge.HasClass(AndroidBridge::kFacebookShareClass) || !bridge.GetInstance(AndroidBridge::kFacebookShareClass))
                throw BridgeError("no share instance");
            shareReady_ = true;
        }
        // Sent before the bridge call, so it counts attempts, including those that then fail.
        EventAnalyticsMgr::SendEvent("FacebookShare", "EmptyKey", "EmptyValue");
        const ServiceSettings& s = ServiceSettings::Get();
        // Joined with no separator, so storeAppPageUrl must end exactly where the identifier
        // begins.
        const std::string link = s.storeAppPageUrl + s.appIdentifier;
        engine::Log::Info("Facebook 分享链接：" + link);
        bridge.Call(AndroidBridge::kFacebookShareClass, "ShareLink", {link});
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("Facebook 分享失败: {0}", std::string(e.what())));
    }
}

// ---- manager ----------------------------------------------------------------------------------

FacebookMgr::~FacebookMgr() {
    if (subscribed_) EventAnalyticsMgr::Unsubscribe(this);
}

void FacebookMgr::Init() {
    if (init) return;
    // Set first, so a second call returns at once even when the first one failed.
    init = true;
    engine::Log::Info("SDK Facebook 开始初始化");
    try {
        facebook = std::make_unique<Facebook_Android>();
        facebook->Init();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("SDK Facebook 初始化失败: ") + e.what());
        isSuccess = false;
        return;
    }
    isSuccess = true;
    engine::Log::Info("SDK Facebook 初始化成功");
    if (!subscribed_) {
        EventAnalyticsMgr::Subscribe(this);
        subscribed_ = true;
    }
}

void FacebookMgr::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    // Events that arrive before a successful Init are dropped without a log line, while Share logs
    // an error in the same state.
    if (isSuccess && facebook) facebook->SendEvent(name, key, value);
}

void FacebookMgr::SendEvent(const std::string& name, const std::string& key, double value) {
    if (isSuccess && facebook) facebook->SendEvent(name, key, value);
}

void FacebookMgr::Share() {
    if (!isSuccess || !facebook) {
        engine::Log::Error("Facebook 尝试分享，但是并未初始化");
        return;
    }
    facebook->Share();
}
