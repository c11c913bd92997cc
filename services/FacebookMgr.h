#pragma once
// The social SDK: its start through the maker's Android class, its (empty) event forwarding and
// sharing a link to the game's store page. Nothing in the game calls Share yet.
#include <memory>
#include <string>

#include "framework/startup/Singleton.h"
#include "services/AnalyticsMgrs.h"

class FacebookInterface {
public:
    virtual ~FacebookInterface() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& name, const std::string& key, const std::string& value) = 0;
    virtual void SendEvent(const std::string& name, const std::string& key, double value) = 0;
    virtual void Share() = 0;
};

// Through "com.tessora.facebook.facebookEvent" and "com.tessora.facebook.facebookShare".
class Facebook_Android : public FacebookInterface, public IAnalyticsSink {
public:
    ~Facebook_Android() override;
    void Init() override;
    // The social SDK receives no events.
    void SendEvent(const std::string&, const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const std::string&, double) override {}
    void Share() override;
    bool IsInit() const { return isInit_; }

private:
    bool isInit_ = false;
    bool subscribed_ = false;
    bool shareReady_ = false;
};

class Facebook_Standalone : public FacebookInterface {
public:
    void Init() override {}
    void SendEvent(const std::string&, const std::string&, const std::string&) override {}
    void SendEvent(const std::string&, const std::string&, double) override {}
    void Share() override {}
};

class FacebookMgr : public Vantor::SDKSingleton<FacebookMgr>, public IAnalyticsSink {
public:
    FacebookMgr() { SetFrameHooks(false, false, false); }
    ~FacebookMgr() override;
    bool init = false;
    bool isSuccess = false;
    std::unique_ptr<FacebookInterface> facebook;

    void Init();
    void SendEvent(const std::string& name, const std::string& key, const std::string& value) override;
    void SendEvent(const std::string& name, const std::string& key, double value) override;
    void Share();

private:
    bool subscribed_ = false;
};
