#include "player/SaveMath.h"

#include <climits>
#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace Vantor::SaveMath {

engine::DateTime Now() { return engine::SecureClock::Now(); }
engine::DateTime DeviceNow() { return engine::Clock::Now(); }

int TimeDuration(engine::DateTime a, engine::DateTime b, int max) {
    double s = std::fabs((a - b).TotalSeconds());
    if (max < 0) max = 0;
    if (s >= static_cast<double>(max)) return max;
    return static_cast<int>(s);
}

static int32_t SaturatingInt(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

engine::BigInteger Multiplication(const engine::BigInteger& multip1, float multip2) {
    const float scaled = multip2 * 1000.0f;
    return multip1 * engine::BigInteger(SaturatingInt(scaled)) / engine::BigInteger(1000);
}

engine::BigInteger Range_BigInt(const engine::BigInteger& min, const engine::BigInteger& max) {
    if (min.Sign() < 0 || max.Sign() < 0) {
        engine::Log::Error("为负数");
        return engine::BigInteger(0);
    }
    engine::BigInteger span = max - min;
    const int spanInt = span > engine::BigInteger(INT32_MAX) ? INT32_MAX : (span.Sign() < 0 ? 0 : span.ToInt32());
    engine::BigInteger value = min;
    const int steps = engine::Random::Range(0, 10);
    for (int i = 0; i < steps; ++i) {
        engine::BigInteger next = value + engine::BigInteger(engine::Random::Range(0, spanInt));
        if (next > max) return value;
        value = next;
    }
    return value;
}

int32_t NewMask() { return engine::Random::Range(1, INT32_MAX); }

}  // namespace Vantor::SaveMath
