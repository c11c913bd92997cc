#pragma once
// A mall's revenue per minute as the timed events and the rankings read it. The gateway's rules
// compute it; a test that is about the events, not the economy, installs a double through
// Served<IMallRevenue> to fix the figure. Nothing else serves it.
#include "engine/BigInteger.h"
#include "framework/startup/StandIns.h"

struct IMallRevenue {
    virtual ~IMallRevenue() = default;
    virtual engine::BigInteger GetShoppingMallRevenue(int chapterId) = 0;
};

// The rules themselves (PlayerDataMgr).
class RulesMallRevenue : public IMallRevenue {
public:
    engine::BigInteger GetShoppingMallRevenue(int chapterId) override;
};

namespace Vantor {
template <> IMallRevenue& Served<IMallRevenue>::StandIn();
template <> const char* Served<IMallRevenue>::Name();
}  // namespace Vantor
