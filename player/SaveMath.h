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

}  // namespace Vantor::SaveMath
