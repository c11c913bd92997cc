#pragma once
// Local stand-ins of the analytics back end and the social SDK: they record what they are asked.
#include <string>
#include <vector>

#include "framework/startup/Singleton.h"

class FirebaseAnalyticsMgr : public Vantor::SDKSingleton<FirebaseAnalyticsMgr> {
public:
    FirebaseAnalyticsMgr() { SetFrameHooks(false, false, false); }
    bool isInit = false;
    void Init();
};

class FacebookMgr : public Vantor::SDKSingleton<FacebookMgr> {
public:
    FacebookMgr() { SetFrameHooks(false, false, false); }
    bool isInit = false;
    void Init();
};

class EventAnalyticsMgr {
public:
    struct SentEvent {
        std::string name, key, value;
    };
    static void Init();
    // Forwards one event with one string parameter; recorded for tests and the console.
    static void SendEvent(const std::string& name, const std::string& key, const std::string& value);
    static const std::vector<SentEvent>& Sent();
    static void ClearSent();
};
