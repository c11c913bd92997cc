/*
 * Builds a single ConstMgr from the constants row on first use and hands out a reference to it
 * from then on. ResetForTests destroys that object, so a reference obtained earlier must not be
 * used after it.
 */
#include "mall/events/ConstMgr.h"

#include <cmath>
#include <memory>

#include "tables/AppConst.h"

namespace Vantor {

namespace {
std::unique_ptr<ConstMgr>& Instance() {
    static std::unique_ptr<ConstMgr> inst;
    return inst;
}

// Truncation toward zero that saturates instead of overflowing on out-of-range data.
int TruncToInt(float v) {
    // Tested first because NaN fails both comparisons below and would reach the cast; NaN and the
    // infinities give 0.
    if (!std::isfinite(v)) return 0;
    // As a float this limit is 2147483648, the first value too large for an int, hence >=. Inside
    // the range 2.9 gives 2 and -2.9 gives -2.
    if (v >= 2147483647.0f) return 2147483647;
    if (v <= -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(v);
}
}  // namespace

const ConstMgr& ConstMgr::Get() {
    auto& inst = Instance();
    if (!inst) {
        const auto& c = Const_DataGetter::Data();
        auto m = std::make_unique<ConstMgr>();
        m->lazyCD = static_cast<float>(c.lazyCD);
        m->lazyProb = static_cast<float>(c.lazyProb);
        m->lazyMaxTime = static_cast<float>(c.lazyMaxTime);
        m->thiefCD = static_cast<float>(c.thiefCD);
        m->thiefTime = static_cast<float>(c.thiefTime);
        m->thiefNum = static_cast<float>(c.thiefNum);
        m->thiefRatio = c.thiefRatio;
        m->thiefAwardTime = static_cast<float>(c.thiefAwardTime);
        m->thiefAwardRatio = c.thiefAwardRatio;
        m->offlineLazy = c.offlineLazy.empty() ? 0 : TruncToInt(c.offlineLazy[0]);
        m->combatUnlockRoomIndex = c.combatUnlockRoomIndex;
        inst = std::move(m);
    }
    return *inst;
}

void ConstMgr::ResetForTests() { Instance().reset(); }

}  // namespace Vantor
