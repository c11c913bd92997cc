#pragma once
// The offline-earnings amounts, apart from the panel so that they can be checked on a table of
// absences: the gold a mall earned while the player was away (flat and capped without the
// offline manager, banded with it) and the part lazy staff lost meanwhile.
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"

namespace OfflineEarnings {

struct Rules {
    bool manager = false;               // the offline manager is bought
    int offlineMaxTime = 0;             // minutes counted without the manager
    float offlineMallCoe = 0;           // factor on the per-minute income
    std::vector<float> offlineLazy;     // [0] minutes per incident, [1] loss per incident (factor of R)
    std::vector<int> incomeInterval;    // band bounds in hours, ascending (the manager's)
    std::vector<float> revenueMultiplier;  // one divisor per band
    float skillBonus = 0;               // skill12 bonus count (percent)
};

struct Amount {
    engine::BigInteger earnings;  // after the lazy-staff loss, before any multiplier
    engine::BigInteger lazyLoss;
    int incidents = 0;
};

// Whole minutes from `lastOffline` to `now`. A clock that reads earlier than the stamp (set
// back by the player) gives 0: turning the clock back earns nothing.
int Minutes(engine::DateTime now, engine::DateTime lastOffline);

// The gold before the lazy-staff loss; R is the mall's income per minute.
engine::BigInteger Earnings(const engine::BigInteger& R, int minutes, const Rules& rules);
// Earnings, then (without the manager) the lazy-staff loss taken from them.
Amount Compute(const engine::BigInteger& R, int minutes, const Rules& rules);
// The cap in minutes shown on the panel (the last band with the manager; 0 when the bands are empty).
int CapMinutes(const Rules& rules);

}  // namespace OfflineEarnings
