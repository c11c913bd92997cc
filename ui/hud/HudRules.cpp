/*
 * Answers yes-or-no questions about the player's progress by combining the save held by
 * PlayerDataMgr with rows of the design tables. MainMenuPanel asks them on show and about once a
 * second, and turns the answers into visible buttons and red marks. Missing records generally
 * count as "no", so the rules can run before a save is complete. The time comes in as an argument
 * where a rule needs it. RankingRewardReady is the one that itself writes to the save.
 */
#include "ui/hud/HudRules.h"

#include "debug/InputTestMgr.h"
#include "framework/helpers/DataTimeHelp.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/RobotMgr.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/RankingSave.h"
#include "tables/AllTables.h"
#include "ui/PanelHelpers.h"

namespace HudRules {
using namespace PanelUi;

namespace {


// A missing save or chapter map counts as 0 chapters, so tests such as "exactly one" or "more than
// one" fail without touching a null pointer.
int ChapterCount() {
    auto data = Mgr()->data;
    return data && data->chapterData ? static_cast<int>(data->chapterData->size()) : 0;
}

bool HasShopRoom(int index, int chapter) { return Mgr()->GetShopRoomData_toIndex(index, chapter) != nullptr; }

// Affordable in the currency the flag names (1 gold of this chapter, 2 jewels).
bool Affordable(int currency, int64_t cost) {
    // Gold is a BigInteger, so the cost is widened before comparing. A flag other than 1 or 2
    // falls through to false.
    if (currency == 1) return Mgr()->GetCurGold(-1) >= engine::BigInteger(cost);
    if (currency == 2) return Mgr()->GetJewel() >= cost;
    return false;
}

}  // namespace

// Without a switch object the store counts as on.
bool StoreEnabled() {
    InputTestMgr* sw = InputTestMgr::Instance();
    return sw ? sw->isHaveStore : true;
}

// State 1 is finished but not collected, state 0 is still running. With no task both rules are
// false, so neither mark shows.
bool TaskUnreceived() {
    auto t = Mgr()->GetTaskData(-1);
    return t && t->state == 1;
}

bool TaskRunning() {
    auto t = Mgr()->GetTaskData(-1);
    return t && t->state == 0;
}

// True at the first manager or card that qualifies. The level cap of a stage is stageLv *
// advNeedLv: with stage 2 and advNeedLv 10 it is 20, so a manager at level 19 needs books to level
// up, and one at level 20 needs jewels to advance.
bool WorkerCanAct() {
    for (auto& [id, save] : Mgr()->GetAllWorkerSave()) {
        if (!save) continue;
        const auto& w = Worker_DataGetter::GetDataByID(save->id);
        // Managers past their last stage are skipped before the level row is looked up.
        if (save->stageLv > w.maxLevel) continue;
        // Stages count from 1 and the rows of one id from 0, so stage 2 reads row 1.
        const auto& l = WorkerLevel_DataGetter::GetDataBySameID(save->id, save->stageLv - 1);
        const int need = save->stageLv * w.advNeedLv;
        if (save->lv < need && Mgr()->CheckBook(save->upNeedBook, false)) return true;
        if (save->lv == need && Mgr()->CheckJewel(l.UpProm2, false)) return true;
    }
    if (auto* book = Mgr()->GetPictorialBook(-1))
        for (auto& [id, card] : *book)
            if (card && !card->award) return true;
    return false;
}

// Two passes: first upgrades of nodes already owned, then unlocking of new ones. The keys of
// skillList are row indexes of the MallSkill table, not skill ids.
bool TechTreeCanAct() {
    auto save = Mgr()->GetTechSkillSave();
    const int rows = MallSkill_DataGetter::GetArrayLenth();
    if (save) {
        for (auto& [index, level] : save->skillList) {
            if (index < 0 || index >= rows) continue;
            const auto& skill = MallSkill_DataGetter::GetDataByIndex(index);
            // With MaxTier 5, levels 1 to 4 can be upgraded. Level 0 belongs to the unlock pass
            // below, and level 5 is finished.
            if (level < 1 || level >= skill.MaxTier) continue;
            const auto& r = MallSkillLevel_DataGetter::GetDataBySameID(skill.SkillId, level - 1);
            if (Affordable(r.UnlockCurrencyFlag, r.UpgradeResourceCost) && Mgr()->CheckMallStar(r.needMallStar))
                return true;
        }
    }
    // A node without an entry, or a player without a tech save, reads as level 0.
    auto levelOf = [&](int k) -> int {
        if (!save) return 0;
        const int32_t* v = Vantor::DictFind(save->skillList, k);
        return v ? *v : 0;
    };
    for (int k = 0; k < rows; ++k) {
        if (levelOf(k) != 0) continue;
        // Nodes open in table order. With levels 2, 1, 0, 0 only the third is tested: the fourth
        // waits for it. With no save at all, only the first node can pass.
        if (k > 0 && levelOf(k - 1) <= 0) continue;
        const auto& skill = MallSkill_DataGetter::GetDataByIndex(k);
        if (Affordable(skill.UnlockCurrencyType, skill.UnlockResourceCost) && Mgr()->CheckAllMallStar(skill.needMallStar))
            return true;
    }
    return false;
}

bool MapAffordable() {
    // The row count is checked first because the second row, index 1, is read below.
    if (ChapterCount() != 1 || ChapterMap_DataGetter::GetArrayLenth() < 2) return false;
    const auto& row = ChapterMap_DataGetter::GetDataByIndex(1);
    // UnlockedVIPCount serves as the gold price here.
    return Mgr()->CheckMallStar(row.ChapterStarRequire) && Mgr()->GetCurGold(-1) >= row.UnlockedVIPCount;
}

bool CombatUnlocked() {
    // The setting counts rooms from 1 and the lookup from 0. A setting of 0 gives -1, which keeps
    // the battle closed.
    const int index = Vantor::ConstMgr::Get().combatUnlockRoomIndex - 1;
    return index >= 0 && HasShopRoom(index, 1) && Mgr()->GetAllWorkerSave().size() > 2;
}

bool RankingOpen() { return Mgr()->GetMallStar(-1) >= 200 || ChapterCount() > 1; }

bool GiftBagOffered() {
    if (!HasShopRoom(2, -1)) return false;
    const auto& gift = Mgr()->GetBuyGift();
    // A list too short to hold entry 1 counts as not bought.
    if (gift.size() > 1 && gift[1]) return false;
    return StoreEnabled();
}

// Either source is enough, and the ranking boxes are still checked when there is no player data.
bool StoreTips(engine::DateTime now) {
    auto data = Mgr()->data;
    if (data && HasShopRoom(1, 1)) {
        const int64_t waited = DataTimeHelp::TimeDuration(now, data->openBox1FeeTime, 2147483647);
        // freeBoxTime is in hours, and the wait must exceed it: with 4 hours the limit is 14400,
        // so 14400 is still too early and 14401 passes.
        if (waited > static_cast<int64_t>(Const_DataGetter::Data().freeBoxTime) * 3600) return true;
    }
    auto rank = Mgr()->GetRankingSave();
    return rank && (rank->boxAward_4 > 0 || rank->boxAward_5 > 0 || rank->boxAward_6 > 0);
}

bool RankingRewardReady(engine::DateTime now) {
    auto rank = Mgr()->GetRankingSave();
    // The rivals live in the player's record (the ranking record's own list stays empty).
    if (!rank || !Mgr()->data || Mgr()->data->robotList.empty()) return false;
    Vantor::RobotMgr::RenovateRankingLing();
    if (rank->isCanReceive) return true;
    // Whole day numbers are subtracted, not elapsed hours: a reward taken at 23:59 and a check at
    // 00:01 the next day are one day apart.
    const int64_t days = now.Ticks() / engine::TimeSpan::TicksPerDay - rank->getRewardTime.Ticks() / engine::TimeSpan::TicksPerDay;
    if (Tower_RankingList_DataGetter::GetArrayLenth() > 0 &&
        days >= Tower_RankingList_DataGetter::GetDataByIndex(0).AwardDayTime) {
        // Once set, the flag answers later calls directly, without the day count.
        rank->isCanReceive = true;
        return true;
    }
    return false;
}

}  // namespace HudRules
