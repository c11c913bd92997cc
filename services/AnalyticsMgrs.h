#pragma once
// The analytics hub and its back ends. EventAnalyticsMgr multicasts each event (name, key,
// value) to the back ends that subscribed at start-up: Firebase Analytics through the maker's
// Android bridge (which writes what it would send to the analytics file) and the social SDK,
// whose event forwarding is empty. Events sent before any back end subscribed are lost.
#include <memory>
#include <string>
#include <vector>

#include "framework/startup/Singleton.h"

// What a back end subscribes to the hub with.
class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void SendEvent(const std::string& name, const std::string& key, const std::string& value) = 0;
    virtual void SendEvent(const std::string& name, const std::string& key, double value) = 0;
};

class EventAnalyticsMgr {
public:
    struct SentEvent {
        std::string name, key, value;  // a number value in its general text form
    };
    // Start-up: Firebase, then the social SDK.
    static void Init();
    // Hands the event to every subscribed back end; nothing when there is none.
    static void SendEvent(const std::string& name, const std::string& key, const std::string& value);
    static void SendEvent(const std::string& name, const std::string& key, double value);

    static void Subscribe(IAnalyticsSink* sink);
    static void Unsubscribe(IAnalyticsSink* sink);
    static size_t SubscriberCount();

    // The events handed to at least one back end, in order (tests and the console).
    static const std::vector<SentEvent>& Sent();
    static void ClearSent();
};

class FirebaseAnalyticsInteface {
public:
    virtual ~FirebaseAnalyticsInteface() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name, const std::string& key, const std::string& value) = 0;
    virtual void SendEvent(const std::string& name, const std::string& key, double value) = 0;
};

// Firebase through the Android class "com.tessora.firebase.Analytics".
class FirebaseAnalytics_Android : public FirebaseAnalyticsInteface, public IAnalyticsSink {
public:
    ~FirebaseAnalytics_Android() override;
    void Init() override;
    void SendEvent(const std::string& name, const std::string& key, const std::string& value) override;
    void SendEvent(const std::string& name, const std::string& key, double value) override;
    bool IsInit() const { return isInit_; }
    bool Failed() const { return failed_; }

private:
    bool isInit_ = false;
    bool failed_ = false;
    bool subscribed_ = false;
};

class FirebaseAnalyticsMgr : public Vantor::SDKSingleton<FirebaseAnalyticsMgr> {
public:
    FirebaseAnalyticsMgr() { SetFrameHooks(false, false, false); }
    bool isInit = false;
    bool initSuccess = false;
    std::unique_ptr<FirebaseAnalyticsInteface> analytics;

    void Init();
    void SendEvent(const std::string& name, const std::string& key, const std::string& value);
    void SendEvent(const std::string& name, const std::string& key, double value);
};
