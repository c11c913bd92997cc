/*
 * Brings a loaded player save up to the running version. The saved version text becomes a number,
 * and each step whose threshold is not below that number runs in the written order and changes the
 * save in place. The running version is stored at the end, so the next load compares against it.
 * The order matters: Step3, for example, works on the skill list that Step2 may have renumbered.
 */
#include "player/DiffGameVersion.h"

#include <algorithm>
#include <climits>

#include "engine/Application.h"
#include "engine/Log.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

// Drops the dots and reads the remaining digits as one number: "1.2.3" gives 123 and "1.10" gives
// 110.
int DiffGameVersion::GetVersionCode(const std::string& gameVersion) {
    std::string digits;
    for (char c : gameVersion)
        if (c != '.') digits.push_back(c);
    // The wider type lets a ten-digit text such as 9999999999 be read in full and then refused by
    // the INT_MAX test.
    long long value = 0;
    bool ok = !digits.empty() && digits.size() <= 10;
    for (char c : digits) {
        if (c < '0' || c > '9') {
            ok = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (!ok || value > INT_MAX) {
        engine::Log::Error("错误的版本号！请检查！！！");
        // A text that can't be read counts as version 100, and the steps are then chosen as for
        // any other number.
        return 100;
    }
    return static_cast<int>(value);
}

namespace {

using Workers = Dict<int32_t, std::shared_ptr<WorkerSave>>;
using Rooms = std::vector<std::shared_ptr<ClassRoomSave>>;

// Returns a shared empty list when the mall is missing, so callers can loop without a test;
// entries may still be null. The reference lasts only as long as the player's data keeps that
// mall.
const Rooms& RoomsOf(const PlayerData& p, int chapter) {
    static const Rooms none;
    auto mall = p.Chapter(chapter);
    return mall ? mall->classRoomSave : none;
}

// Keeps the first two values of an old array in a new array of five.
void ToFive(std::vector<float>& a) {
    // For example, {3, 4, 9} becomes {3, 4, 0, 0, 0}.
    std::vector<float> n(5, 0.0f);
    for (size_t i = 0; i < 2 && i < a.size(); ++i) n[i] = a[i];
    a = std::move(n);
}

void ClampStageAndLevel(WorkerSave& w) {
    if (w.stageLv >= 6) w.stageLv = 5;
    if (w.lv >= 26) w.lv = 25;
}

void Step1(PlayerData& p, Workers& workers) {
    for (const auto& r : RoomsOf(p, 1)) {
        if (!r) continue;
        ToFive(r->salesTime);
        ToFive(r->salesMul);
        ToFive(r->salesCD);
        if (r->salesLv.empty()) r->salesLv = {1};
        r->cashierLv = {1};
        r->customersLv = 1;
        // Cleared here so that the worker loop below can assign it; if several workers name the
        // same room, the last in dictionary order stays.
        r->shopMgrId = 0;
        r->customersNum = ShelfUnlock_DataGetter::GetDataBySameID(r->id, 0).VisitorCapacity;
    }
    for (auto& [wid, w] : workers) {
        if (!w) continue;
        const auto& row = Worker_DataGetter::GetDataByID(w->id);
        // Raised before maxLv is computed from it: stage 1 with StarLev 3 and advNeedLv 5 gives
        // stage 3 and maxLv 15.
        if (w->stageLv < row.StarLev) w->stageLv = row.StarLev;
        w->maxLv = w->stageLv * row.advNeedLv;
        if (!w->_classRoomId) w->_classRoomId = Dict<int32_t, int32_t>{};
        DictSet(*w->_classRoomId, 1, row.roomId1);
        for (const auto& r : RoomsOf(p, 1))
            if (r && r->id == row.roomId1) r->shopMgrId = w->id;
    }
    // A file without the flags gets them when the dictionary is first created.
    if (p.gameGuideRate && !DictContains(*p.gameGuideRate, 106)) {
        DictSet(*p.gameGuideRate, 106, false);
        DictSet(*p.gameGuideRate, 107, false);
    }
    if (auto mall = p.Chapter(1)) mall->taskSave = std::make_shared<TaskDataSave>(1);
}

void Step2a(PlayerData& p) {
    // Adds the flag only where it is absent, so a value already saved is kept.
    if (p.gameGuideRate && !DictContains(*p.gameGuideRate, 108)) DictSet(*p.gameGuideRate, 108, false);
}

void Step2(PlayerData& p, Workers& workers) {
    if (p.chapterData) {
        for (auto& [cid, mall] : *p.chapterData) {
            if (!mall) continue;
            for (const auto& r : mall->classRoomSave) {
                if (!r) continue;
                const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(r->id);
                const auto& shopping = ShoppingTime_DataGetter::GetDataByID(r->id);
                // Capped first because the next lookup uses the level minus one as its row: level
                // 9 with a MaxCapacity of 6 reads row 5.
                if (r->customersLv > basic.MaxCapacity) r->customersLv = basic.MaxCapacity;
                r->customersNum = ShelfUnlock_DataGetter::GetDataBySameID(r->id, r->customersLv - 1).VisitorCapacity;
                long long sum = 0;
                for (int v : r->salesLv) sum += v;
                // The whole-number average of the sales levels becomes the time level, held
                // between 1 and MaxLevel: {3, 4, 6} gives 13 / 3 = 4. An empty list counts as 1,
                // which avoids a division by zero.
                int L = r->salesLv.empty() ? 1 : static_cast<int>(sum / static_cast<long long>(r->salesLv.size()));
                if (L < 1)
                    L = 1;
                else if (L > shopping.MaxLevel)
                    L = shopping.MaxLevel;
                r->CurTimeLv = L;
                // Level 1 has the full time. With a time of 10 and a reduction of 0.5, level 4
                // gives 8.5.
                r->CurTime = shopping.ShoppingTime - shopping.LevelTimeReduction * static_cast<float>(L - 1);
                r->upTimeGold = shopping.BaseCost +
                                SaveMath::Multiplication(engine::BigInteger(L) * shopping.Growth, shopping.GrowthFactor + 1.0f);
            }
        }
    }
    for (auto& [wid, w] : workers) {
        if (!w) continue;
        const auto& row = Worker_DataGetter::GetDataByID(w->id);
        // Halves the stage with 1 as the floor, so 5 becomes 2, and caps it at maxLevel. The grade
        // then lifts it: grade 3 sets 5, grade 2 gives at least 3, and grade 1 turns 1 into 2. The
        // lift follows the cap, so it may go above maxLevel.
        w->stageLv = w->stageLv > 1 ? w->stageLv / 2 : 1;
        if (w->stageLv > row.maxLevel) w->stageLv = row.maxLevel;
        switch (row.gradeType) {
            case 3: w->stageLv = 5; break;
            case 2:
                if (w->stageLv <= 2) w->stageLv = 3;
                break;
            case 1:
                if (w->stageLv == 1) w->stageLv = 2;
                break;
            default: break;
        }
        w->maxLv = row.advNeedLv * row.maxLevel;
        if (w->lv > w->maxLv) w->lv = w->maxLv;
        int perStage = row.advNeedLv;
        // The value is a divisor in the loop below, so zero or less is logged and replaced by 1.
        if (perStage <= 0) {
            engine::Log::Error("员工 " + std::to_string(w->id) + " 的 advNeedLv 无效");
            perStage = 1;
        }
        float effect = row.Skill1Effect;
        const int levels = std::min(w->lv, 10000);
        // Rebuilds the effect level by level, each level adding the gain of its stage's row: with
        // 5 levels per stage, level 7 adds row 0 five times and row 1 twice.
        for (int i = 0; i < levels; ++i) effect += WorkerLevel_DataGetter::GetDataBySameID(w->id, i / perStage).Skill1UpAdd;
        w->_Skill1Effect = effect;
    }
    // Drops skills 1 and 8 and closes the gaps: 2 to 7 become 1 to 6, and 9 becomes 7. Old skill 2
    // is now key 1, so a second run would shift the list again; only the version check prevents
    // that.
    if (p.techSkillSave && DictContains(p.techSkillSave->skillList, 1)) {
        Dict<int32_t, int32_t> rebuilt;
        for (const auto& [k, v] : p.techSkillSave->skillList) {
            if (k <= 0)
                DictSet(rebuilt, k, v);
            else if (k == 1 || k == 8)
                continue;
            else if (k <= 7)
                DictSet(rebuilt, k - 1, v);
            else
                DictSet(rebuilt, k - 2, v);
        }
        p.techSkillSave->skillList = std::move(rebuilt);
    }
    p.makeFullTime = SaveMath::Now().AddDays(-1);
    p.makeFullCount = 0;
}

void Step3(PlayerData& p) {
    // Only a list of exactly 11 entries is changed. Key 8 is dropped and higher keys move down by
    // one, so keys 1 to 11 end as 1 to 10.
    if (!p.techSkillSave || p.techSkillSave->skillList.size() != 11) return;
    Dict<int32_t, int32_t> rebuilt;
    for (const auto& [k, v] : p.techSkillSave->skillList) {
        if (k <= 7)
            DictSet(rebuilt, k, v);
        else if (k >= 9)
            DictSet(rebuilt, k - 1, v);
    }
    p.techSkillSave->skillList = std::move(rebuilt);
}

void Step4(PlayerData& p, PlayerDataMgr& mgr) {
    if (p.chapterData) {
        for (auto& [cid, mall] : *p.chapterData) {
            if (!mall) continue;
            if (cid == 1 || cid == 2) {
                const int lots = ParkingLot1F_DataGetter::GetArrayLenth(cid);
                // The test for more than 0 keeps an empty table from lowering the level to 0.
                if (mall->parkingSave && lots > 0 && mall->parkingSave->Lv1F > lots) mall->parkingSave->Lv1F = lots;
                const int flows = CustomerFlow_DataGetter::GetArrayLenth(cid);
                if (mall->CustomerFlowLv && flows > 0 && mall->CustomerFlowLv->lv > flows) mall->CustomerFlowLv->lv = flows;
            }
            // Cleared in all malls before the worker loop assigns managers from the table, so no
            // old assignment survives.
            for (const auto& r : mall->classRoomSave)
                if (r) r->shopMgrId = 0;
        }
    }
    if (!p.workerSaveDic) return;
    for (auto& [wid, w] : *p.workerSaveDic) {
        if (!w) continue;
        const auto& row = Worker_DataGetter::GetDataByID(w->id);
        // Table rooms count from 1 and the lookup from 0, so roomId1 of 3 asks for index 2; a
        // value below 1 is skipped.
        if (row.roomId1 >= 1)
            if (auto room = mgr.GetShopRoomData_toIndex(row.roomId1 - 1, 1)) room->shopMgrId = w->id;
        if (row.roomId2 >= 1)
            if (auto room = mgr.GetShopRoomData_toIndex(row.roomId2 - 1, 2)) room->shopMgrId = w->id;
        if (w->_classRoomId) {
            // Corrects only entries that exist; a worker without one for a chapter gets none.
            if (int* c1 = DictFind(*w->_classRoomId, 1)) *c1 = row.roomId1;
            if (int* c2 = DictFind(*w->_classRoomId, 2)) *c2 = row.roomId2;
        }
        ClampStageAndLevel(*w);
        // Raises a stage too low for its level: level 12 at stage 2 gives 12 / 5 + 1 = 3. Level 25
        // at stage 4 gives 6, which the clamp in Step5 turns into 5, so Step5 has to come later.
        if (w->stageLv * 5 < w->lv) w->stageLv = w->lv / 5 + 1;
    }
}

void Step5(PlayerData& p) {
    if (!p.workerSaveDic) return;
    for (auto& [wid, w] : *p.workerSaveDic)
        if (w) ClampStageAndLevel(*w);
}

}  // namespace

void DiffGameVersion::HandleDiffGameVersion(PlayerData& playerData) {
    // Created when missing, because both the version read here and the final write go through it.
    if (!playerData.moduleRequest) playerData.moduleRequest = std::make_shared<ModuleRequest>();
    const int v = GetVersionCode(playerData.moduleRequest->gameVersion);
    PlayerDataMgr& mgr = *PlayerDataMgr::Inst();
    // The tests are independent and use the version read once above, so an old save passes through
    // several steps in one load.
    if (v <= kStep1) Step1(playerData, mgr.GetAllWorkerSave(-1));
    if (v <= kStep2a) Step2a(playerData);
    if (v <= kStep2) Step2(playerData, mgr.GetAllWorkerSave(-1));
    if (v <= kStep3) Step3(playerData);
    if (v <= kStep4) Step4(playerData, mgr);
    if (v <= kStep5) Step5(playerData);
    playerData.moduleRequest->gameVersion = engine::Application::Version();
}

}  // namespace Vantor
