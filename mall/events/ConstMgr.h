#pragma once
// Copies of the laziness and thief constants, the star price colours and the battle-unlock room,
// read from the constants row once per process on first use (a later change of the constants
// table is not seen).
#include "engine/core/Math.h"

namespace Vantor {

class ConstMgr {
public:
    float lazyCD = 0;
    float lazyProb = 0;
    float lazyMaxTime = 0;
    float thiefCD = 0;
    float thiefTime = 0;
    float thiefNum = 0;
    float thiefRatio = 0;
    float thiefAwardTime = 0;
    float thiefAwardRatio = 0;
    engine::Color color_blue{0.011f, 0.36f, 0.878f, 1};
    engine::Color color_red{1, 0.302f, 0.302f, 1};
    int offlineLazy = 0;
    float maxTryClothTime = 5;
    int combatUnlockRoomIndex = 0;

    // The values, filled from the constants row on the first call.
    static const ConstMgr& Get();
    // Forget the values so the next call reads the table again (tests).
    static void ResetForTests();
};

}  // namespace Vantor
