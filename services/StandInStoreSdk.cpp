/*
 * Provides one shared store SDK object whose sign-in does nothing but record the call.
 */
#include "mall/events/StandInCalls.h"
#include "services/IStoreSdk.h"

namespace {
class StandInStoreSdk : public IStoreSdk {
public:
    void SignSDK() override { StandInCalls::Record("StoreSDkMgr.SignSDK"); }
};
}  // namespace

IStoreSdk& StoreSdkStandIn() {
    static StandInStoreSdk s;
    return s;
}
