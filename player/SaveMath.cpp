/*
 * Supplies the shared helpers, mostly by forwarding to the clock, random and GlobalMethod code;
 * only TimeDuration computes something itself.
 */
#include "player/SaveMath.h"

#include <climits>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/globalmethod/GlobalMethod.h"

namespace Vantor::SaveMath {

engine::DateTime Now() { return DataTimeHelp::Now(); }
engine::DateTime DeviceNow() { return engine::Clock::Now(); }

int TimeDuration(engine::DateTime a, engine::DateTime b, int max) {
    double s = std::fabs((a - b).TotalSeconds());
    if (max < 0) max = 0;
    // The limit is tested before the cast, since converting a double beyond the int range is
    // undefined. A gap of 90.7 seconds gives 90, or 60 with max 60.
    if (s >= static_cast<double>(max)) return max;
    return static_cast<int>(s);
}

// The game's one implementation of each, so records and helpers cannot drift apart.
engine::BigInteger Multiplication(const engine::BigInteger& multip1, float multip2) {
    return GlobalMethod::Multiplication(multip1, multip2);
}

engine::BigInteger Range_BigInt(const engine::BigInteger& min, const engine::BigInteger& max) {
    return GlobalMethod::Range_BigInt(min, max);
}

int32_t NewMask() { return engine::Random::Range(1, INT32_MAX); }

}  // namespace Vantor::SaveMath
