#pragma once
// Whole seconds from a saved time to now, for the store's countdowns. A saved time years away
// (a default date, a clock moved by hand) saturates instead of overflowing an int.
#include <climits>
#include <cmath>

#include "engine/DateTime.h"
#include "framework/helpers/DataTimeHelp.h"

namespace StoreTime {

inline int ToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

inline int SecondsSince(const engine::DateTime& t) { return ToInt((DataTimeHelp::Now() - t).TotalSeconds()); }

}  // namespace StoreTime
