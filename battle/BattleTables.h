#pragma once
// Row look-ups of the battle screens that tell a miss apart (the accessors answer their first
// row on a miss, so a screen that must log its own text asks here first).
#include "tables/BattleGoods.h"
#include "tables/BattleGoodsType.h"
#include "tables/BattleLevel.h"
#include "tables/BattleReward.h"
#include "tables/BossProperty.h"
#include "tables/Worker.h"

namespace battle {

template <class Getter>
auto FindRow(int id) -> decltype(&Getter::GetArray()[0]) {
    for (const auto& row : Getter::GetArray())
        if (row.ID == id) return &row;
    return nullptr;
}

}  // namespace battle
