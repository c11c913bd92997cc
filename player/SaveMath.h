#pragma once
// Small helpers the records share: the tamper-resistant "now", whole-second durations and the
// gold arithmetic of the game (factors in thousandths, bounded random amounts).
#include <cstdint>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"

namespace Vantor::SaveMath {

// DataTimeHelp.Now: the tamper-resistant clock (the device clock in debug mode).
engine::DateTime Now();
// The device clock.
engine::DateTime DeviceNow();
// Whole seconds of |a - b|, clamped to [0, max].
int TimeDuration(engine::DateTime a, engine::DateTime b, int max = 2147483647);
// multip1 x trunc(multip2 x 1000) / 1000, the remainder dropped.
engine::BigInteger Multiplication(const engine::BigInteger& multip1, float multip2);
// GlobalMethod.Range_BigInt: a random amount from min toward max.
engine::BigInteger Range_BigInt(const engine::BigInteger& min, const engine::BigInteger& max);
// A fresh currency mask (never 0).
int32_t NewMask();

// A float to an int: NaN gives 0, anything outside the int range its nearest end.
inline int32_t SaturatedInt(float v) {
    if (v != v) return 0;
    if (v >= 2147483647.0f) return INT32_MAX;
    if (v <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(v);
}
// A counter a damaged save may have pushed to the limit: stays there instead of overflowing.
inline void AddSaturated(int32_t& counter, int64_t amount) {
    const int64_t sum = static_cast<int64_t>(counter) + amount;
    counter = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : static_cast<int32_t>(sum);
}

}  // namespace Vantor::SaveMath
