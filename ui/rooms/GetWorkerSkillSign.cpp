/*
 * Builds the text for a skill value, testing skill 2 before the 1 to 10 range that would otherwise
 * catch it.
 */
#include "ui/rooms/GetWorkerSkillSign.h"

#include <cfenv>
#include <cmath>

#include "engine/text/Format.h"

namespace {
std::string V(float v) { return engine::ToString(v); }
// v x 100 to the nearest whole number, halves to even.
std::string R(float v) {
    // The rounding mode belongs to the whole thread, so it is put back afterwards. 0.125 becomes
    // 12.5 and rounds to 12; 0.375 becomes 37.5 and rounds to 38.
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const float r = std::nearbyint(v * 100.0f);
    std::fesetround(saved);
    return engine::ToString(r);
}
}  // namespace

std::string GetWorkerSkillSign::SetSkillText(int id, float value) {
    if (id == 2) return "+" + R(value) + "%";
    if (id >= 1 && id <= 10) return V(value) + "%";
    return V(value);
}

std::string GetWorkerSkillSign::SetSkillText2(int id, float value) {
    if (id == 2) return "+" + R(value) + "%";
    if (id == 3 || id == 4) return "-" + V(value) + "%";
    if (id >= 1 && id <= 10) return "+" + V(value) + "%";
    return V(value);
}
