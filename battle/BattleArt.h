#pragma once
// The battle screens' pictures: their atlases and the names built from the tables and the save.
// Every picture is loaded through the resource manager; DeclareBattleResources lists the same
// names over their whole range, so `--validate` refuses data missing one.
#include <string>

#include "engine/ui/Graphic.h"

namespace BattleArt {

constexpr const char* kBossAtlas = "BattleBossRequest";   // BossProperty.iconName
constexpr const char* kGoodsAtlas = "BattleGoodsIcon";    // BattleGoods.icon
constexpr const char* kSkillAtlas = "WorkerSkill";        // BattleGoodsType.GoodTypeIcon, Worker.jobIcon
constexpr const char* kMgrAtlas = "BattleMgrIcon";        // Worker.battleMgrFull
constexpr const char* kBgAtlas = "BattleMgrTypeBG";       // card stage and level backgrounds
constexpr const char* kRewardAtlas = "GoldIcon";          // BattleReward.iconSmall/iconBig
// The last map: the save's map (from 0) stops there.
constexpr int kLastMap = 5;

// A manager card's backgrounds by its stage, in the team editor's style or the main screen's.
std::string CardMainName(bool teamUp, int stageLv);
std::string CardDownName(bool teamUp, int stageLv);
// A hired manager's stage (1 for one the save does not hold).
int StageOf(int mgrID);
// The level path's background of a map.
std::string LevelBgName(int battleMap);

engine::ui::Sprite Load(const char* atlas, const std::string& name);

}  // namespace BattleArt

namespace Vantor {
void DeclareBattleResources();
}
