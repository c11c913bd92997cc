/*
 * Turns table rows, stages and map numbers into picture names, and loads a picture by atlas and
 * name. The resource declaration calls the same name builders that are offered to other code, so a
 * change to a name pattern here reaches both. The declaration only registers a callback; the
 * tables are walked when that callback runs.
 */
#include "battle/BattleArt.h"

#include <algorithm>

#include "framework/resources/ResMgr.h"
#include "framework/resources/ResourceCatalog.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "tables/BattleGoods.h"
#include "tables/BattleGoodsType.h"
#include "tables/BattleReward.h"
#include "tables/BossProperty.h"
#include "tables/Worker.h"

namespace BattleArt {

// The stage goes in without padding or a range check: team style at stage 3 gives
// "BattleMgr_TeamUp_Main_3".
std::string CardMainName(bool teamUp, int stageLv) {
    return (teamUp ? "BattleMgr_TeamUp_Main_" : "BattleMgr_Main_") + std::to_string(stageLv);
}
std::string CardDownName(bool teamUp, int stageLv) {
    return (teamUp ? "BattleMgr_TeamUp_Down_" : "BattleMgr_Down_") + std::to_string(stageLv);
}
// Gives 1 both when there is no player data manager and when the save holds no record for this ID,
// so a card name can be built for a manager not yet hired.
int StageOf(int mgrID) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    const auto save = mgr ? mgr->GetWorkerSave(mgrID) : nullptr;
    return save ? save->stageLv : 1;
}
std::string LevelBgName(int battleMap) { return "Battle_Level_BG_" + std::to_string(battleMap); }

engine::ui::Sprite Load(const char* atlas, const std::string& name) { return ResMgr::Inst()->LoadTexture(atlas, name); }

}  // namespace BattleArt

namespace Vantor {

void DeclareBattleResources() {
    ResourceCatalog::Declare("battle", [](ResourceCatalog::List& out) {
        using R = ResourceName;
        using namespace BattleArt;
        for (const auto& r : BossProperty_DataGetter::GetArray()) out.push_back(R::Sprite(kBossAtlas, r.iconName));
        for (const auto& r : BattleGoods_DataGetter::GetArray()) out.push_back(R::Sprite(kGoodsAtlas, r.icon));
        for (const auto& r : BattleGoodsType_DataGetter::GetArray()) out.push_back(R::Sprite(kSkillAtlas, r.GoodTypeIcon));
        for (const auto& r : BattleReward_DataGetter::GetArray()) {
            out.push_back(R::Sprite(kRewardAtlas, r.iconSmall));
            out.push_back(R::Sprite(kRewardAtlas, r.iconBig));
        }
        int topStage = 1;  // a hired manager starts at stage 1
        for (const auto& w : Worker_DataGetter::GetArray()) {
            out.push_back(R::Sprite(kMgrAtlas, w.battleMgrFull));
            out.push_back(R::Sprite(kSkillAtlas, w.jobIcon));
            // The highest maxLevel in the table bounds the loop below. With maxima of 3 and 5,
            // stages 1 to 5 are declared in two styles and two parts, 20 names in all.
            topStage = std::max(topStage, w.maxLevel);
        }
        for (int s = 1; s <= topStage; ++s)
            for (bool teamUp : {false, true}) {
                out.push_back(R::Sprite(kBgAtlas, CardMainName(teamUp, s)));
                out.push_back(R::Sprite(kBgAtlas, CardDownName(teamUp, s)));
            }
        // The bound is inclusive, so a kLastMap of 5 declares six backgrounds, 0 to 5.
        for (int m = 0; m <= kLastMap; ++m) out.push_back(R::Sprite(kBgAtlas, LevelBgName(m)));
    });
}

}  // namespace Vantor
