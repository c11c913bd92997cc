#pragma once
// The in-app store service's start at a chapter's set-up (StoreSDkMgr.SignSDK), served by a
// recording stand-in until the store service is built.
#include "framework/startup/StandIns.h"

struct IStoreSdk {
    virtual ~IStoreSdk() = default;
    virtual void SignSDK() = 0;
};

IStoreSdk& StoreSdkStandIn();
template <>
inline IStoreSdk& Vantor::Served<IStoreSdk>::StandIn() { return StoreSdkStandIn(); }
template <>
inline const char* Vantor::Served<IStoreSdk>::Name() { return "IStoreSdk"; }
