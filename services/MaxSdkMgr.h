#pragma once
// Local stand-in of the advertising mediation SDK's start-up.
#include <string>

#include "framework/startup/Singleton.h"

class MaxSdkMgr : public Vantor::SDKSingleton<MaxSdkMgr> {
public:
    enum class State { None, Initialising, Initialised, Skipped };
    MaxSdkMgr() { SetFrameHooks(false, false, false); }
    State state = State::None;
    void InitMaxSdk();
    bool HasSdkKey() const { return !sdkKey_.empty(); }

private:
    std::string sdkKey_;  // a setting; never logged
};
