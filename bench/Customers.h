#pragma once
// The benchmarks' customer population: half walk the mall's routes from the door (through the
// escalators), half stand at a checkout with their service bar counting. `TopUp` replaces the
// walkers that left, so the count holds while frames run.
#include <cstddef>

#include "agents/AIGenerator.h"
#include "agents/AiBase_Col.h"
#include "agents/Ai_Move.h"
#include "engine/Random.h"
#include "mall/paths/RoadPathMgr.h"
#include "player/SaveEnums.h"

namespace bench_support {

inline void AddCustomer(AIGenerator* gen, bool walker) {
    Ai_Move* ai = gen->CreateAiModel(nullptr);
    if (!ai) return;
    if (walker) {
        if (RoadPathMgr* roads = RoadPathMgr::Existing()) roads->WalkToSchoolDoor(ai);
        return;
    }
    ai->transform()->setPosition({engine::Random::Range(-10.0f, 10.0f), 0, engine::Random::Range(0.0f, 20.0f)});
    ai->aiBaseCol->SetCDTime(1e6f);
    ai->aiBaseCol->BeginRunCD(CdFillType::Cashier, nullptr);
}

// `count` customers, the generator's own spawning switched off (the population is the caller's).
inline void Populate(AIGenerator* gen, int count) {
    gen->CreateAi = false;
    for (int i = 0; i < count; ++i) AddCustomer(gen, i % 2 == 0);
}

// Counts once: the count walks every customer, so counting after each one added would make the
// top-up (not the game) cost the square of the population.
inline void TopUp(AIGenerator* gen, int count) {
    for (size_t have = gen->CustomerCount(); have < static_cast<size_t>(count); ++have) AddCustomer(gen, true);
}

}  // namespace bench_support
