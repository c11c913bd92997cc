#include "services/AnalyticsMgrs.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/text/Format.h"
#include "services/AndroidBridge.h"
#include "services/FacebookMgr.h"

namespace {

std::vector<IAnalyticsSink*>& Sinks() {
    // Never destroyed: back ends unsubscribe from their destructors, which may run while the
    // process's statics are being torn down.
    static auto* sinks = new std::vector<IAnalyticsSink*>();
    return *sinks;
}

std::vector<EventAnalyticsMgr::SentEvent>& SentList() {
    static std::vector<EventAnalyticsMgr::SentEvent> sent;
    return sent;
}

template <class V>
void Multicast(const std::string& name, const std::string& key, const V& value, const std::string& text) {
    if (Sinks().empty()) return;
    SentList().push_back({name, key, text});
    // A back end may unsubscribe while it handles the event: walk a copy.
    const std::vector<IAnalyticsSink*> sinks = Sinks();
    for (IAnalyticsSink* s : sinks)
        if (std::find(Sinks().begin(), Sinks().end(), s) != Sinks().end()) s->SendEvent(name, key, value);
}

}  // namespace

// ---- hub -------------------------------------------------------------------------------------

void EventAnalyticsMgr::Init() {
    FirebaseAnalyticsMgr::Inst()->Init();
    FacebookMgr::Inst()->Init();
}

void EventAnalyticsMgr::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    Multicast(name, key, value, value);
}

void EventAnalyticsMgr::SendEvent(const std::string& name, const std::string& key, double value) {
    Multicast(name, key, value, engine::ToString(value));
}

void EventAnalyticsMgr::Subscribe(IAnalyticsSink* sink) {
    if (sink && std::find(Sinks().begin(), Sinks().end(), sink) == Sinks().end()) Sinks().push_back(sink);
}

void EventAnalyticsMgr::Unsubscribe(IAnalyticsSink* sink) { std::erase(Sinks(), sink); }
size_t EventAnalyticsMgr::SubscriberCount() { return Sinks().size(); }
const std::vector<EventAnalyticsMgr::SentEvent>& EventAnalyticsMgr::Sent() { return SentList(); }
void EventAnalyticsMgr::ClearSent() { SentList().clear(); }

// ---- Firebase through the Android bridge ------------------------------------------------------

FirebaseAnalytics_Android::~FirebaseAnalytics_Android() {
    if (subscribed_) EventAnalyticsMgr::Unsubscribe(this);
}

void FirebaseAnalytics_Android::Init() {
    AndroidBridge& bridge = AndroidBridge::Get();
    try {
        if (!bridge.HasClass(AndroidBridge::kAnalyticsClass)) {
            engine::Log::Info("安卓目标类为空");
            return;
        }
        if (!bridge.GetInstance(AndroidBridge::kAnalyticsClass)) {
            engine::Log::Info("安卓目标对象为空");
            return;
        }
        bridge.Call(AndroidBridge::kAnalyticsClass, "InitFirebaseAnalytics");
        isInit_ = true;
        failed_ = false;
        if (!subscribed_) {
            EventAnalyticsMgr::Subscribe(this);
            subscribed_ = true;
        }
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Init FirebaseAnalytics Fail: ") + e.what());
        failed_ = true;
    }
}

void FirebaseAnalytics_Android::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    if (!isInit_) {
        Init();
        return;  // this event is dropped
    }
    try {
        AndroidBridge::Get().Call(AndroidBridge::kAnalyticsClass, "FirebaseSendEvent", {name, key, value});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase发送事件失败：") + e.what());
        return;
    }
    engine::Log::Info(engine::Format("Firebase发送事件 {0} : {1} : {2} ", name, key, value));
}

void FirebaseAnalytics_Android::SendEvent(const std::string& name, const std::string& key, double value) {
    if (!isInit_) {
        Init();
        return;
    }
    try {
        AndroidBridge::Get().Call(AndroidBridge::kAnalyticsClass, "FirebaseSendEvent", {name, key, value});
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase发送事件失败：") + e.what());
        return;
    }
    engine::Log::Info(engine::Format("Firebase发送事件 {0} : {1} : {2} ", name, key, value));
}

// ---- Firebase manager -------------------------------------------------------------------------

void FirebaseAnalyticsMgr::Init() {
    if (isInit) return;
    isInit = true;
    try {
        analytics = std::make_unique<FirebaseAnalytics_Android>();
        analytics->Init();
        initSuccess = true;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Format("SDK Firebase 初始化失败:{0}", std::string(e.what())));
        initSuccess = false;
    }
}

void FirebaseAnalyticsMgr::SendEvent(const std::string& name, const std::string& key, const std::string& value) {
    if (initSuccess && analytics) analytics->SendEvent(name, key, value);
}

void FirebaseAnalyticsMgr::SendEvent(const std::string& name, const std::string& key, double value) {
    if (initSuccess && analytics) analytics->SendEvent(name, key, value);
}
