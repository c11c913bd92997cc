/*
 * Builds a new battle state with five team entries and a count time from AddBattleCount.
 */
#include "player/BattleRecords.h"

#include "tables/AppConst.h"

BattleData::BattleData(int level) : battleMap(1), battleLevel(level) {
    for (int i = 0; i < 5; ++i) mgrList.push_back(std::make_shared<BattleMgrData>());
    joinCount = 5;
    battleCountTime = Const_DataGetter::Data().AddBattleCount * 300;
}
