// The player's staff: owning, room links per mall, levels, stages and battle attributes. Staff
// records are shared by both malls; the `chapterId` arguments do not change anything.
#include <cmath>

#include "engine/Log.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/IMallScene.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// Asks for the existing event manager and does nothing when there is none.
void RecMonsterCambatPower() {
    if (SceneEventMgr* events = SceneEventMgr::Existing()) events->RecMonsterCambatPower();
}

// The room map may be absent, so it is created before the first entry is written.
void SetRoomOf(WorkerSave& worker, int mall, int room) {
    if (!worker._classRoomId) worker._classRoomId = Dict<int32_t, int32_t>{};
    DictSet(*worker._classRoomId, mall, room);
}

// Converting a float outside the int range is undefined in C++, so the ends are handled first and
// NaN becomes 0. The upper constant rounds to 2147483648 as a float, which makes the test need >=.
// Values within range lose their fraction: 7.9 gives 7.
int TruncSat(float f) {
    if (std::isnan(f)) return 0;
    if (f >= 2147483647.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int>(f);
}

}  // namespace

std::shared_ptr<WorkerSave> PlayerDataMgr::GetWorkerSave(int id) {
    auto& staff = GetAllWorkerSave(-1);
    const auto* found = DictFind(staff, id);
    return found ? *found : nullptr;
}

// For a worker already owned, count only adds clips. For a new one, the first unit becomes the
// worker: adding 3 gives the worker and 2 clips, and adding 3 again makes 5.
void PlayerDataMgr::AddWorker(int id, int count, int chapterId) {
    (void)chapterId;
    if (!data) return;
    auto& staff = GetAllWorkerSave(-1);
    if (auto* owned = DictFind(staff, id); owned && *owned) {
        (*owned)->clipCount += count;
        return;
    }
    const auto& row = Worker_DataGetter::GetDataByID(id);
    auto worker = std::make_shared<WorkerSave>(id, count - 1, row.gradeType);
    DictSet(staff, id, worker);
    RecMonsterCambatPower();

    if (row.roomId1 > 0) {
        // If the mall 1 room is not open yet, no link is made now; UnlockShopRoomSave makes it
        // when the room opens.
        if (auto room = GetShopRoomData_toIndex(row.roomId1 - 1, 1)) {
            room->shopMgrId = id;
            SetRoomOf(*worker, 1, row.roomId1);
        }
    }
    if (row.roomId2 > 0) {
        if (data->chapterData && data->chapterData->size() >= 2)
            if (auto room = GetShopRoomData_toIndex(row.roomId2 - 1, 2)) room->shopMgrId = id;
        // The mall-2 room is known at once, even before that mall exists.
        SetRoomOf(*worker, 2, row.roomId2);
    }
    // This is the room in the current mall, with 0 for none; the scene counts rooms from 0.
    const int room = worker->classRoomId();
    if (room > 0) Served<IMallScene>::Get().UnlockWorker(room - 1);

    const int needRooms = Const_DataGetter::Data().combatUnlockRoomIndex;
    // The staff list already holds the new worker, so the third hire can satisfy this. Hires of
    // owned workers return earlier and never get here.
    if (static_cast<int>(GetAllShopRoomData(1).size()) >= needRooms && !CheckGuideRate(GuideStep::unlockCombat) &&
        staff.size() >= 3) {
        Served<IMainMenuPanel>::Get().CheckCombatUnlock();
        Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::unlockCombat);
    }
}

// Raises one level, up to maxLv; beyond that AdvanceWorker has to lift the limit first.
void PlayerDataMgr::UpWorker(int id, int chapterId) {
    (void)chapterId;
    auto worker = GetWorkerSave(id);
    if (!worker) {
        engine::Log::Error("没有ID为" + std::to_string(id) + "的员工");
        return;
    }
    if (worker->lv >= worker->maxLv) return;
    SaveMath::AddSaturated(worker->lv, 1);
    const int perStage = Worker_DataGetter::GetDataByID(id).advNeedLv;
    if (perStage <= 0) engine::Log::Error("员工 " + std::to_string(id) + " 的 advNeedLv 无效");
    // Picks the stage row for the new level: with 20 levels per stage, level 20 gives row 0 and
    // level 21 row 1. A perStage of zero would divide by zero, so the saved stage is used instead.
    const int stageIndex = perStage > 0 ? (worker->lv - 1) / perStage : worker->stageLv - 1;
    const auto& stage = WorkerLevel_DataGetter::GetDataBySameID(id, stageIndex);
    const auto& books = WorkerUpLv_DataGetter::GetDataByIndex(worker->lv - 1).upBaseCount;
    // The table has one row per level and one column per worker, so worker 3 reads column 2.
    if (id >= 1 && static_cast<size_t>(id - 1) < books.size())
        worker->upNeedBook = books[static_cast<size_t>(id - 1)];
    else
        engine::Log::Error("WorkerUpLv 中没有员工 " + std::to_string(id) + " 的升级手册数");
    // Attributes and the skill effect are running sums over the levels gained, so this must happen
    // exactly once per level.
    for (size_t i = 0; i < stage.value.size() && i < worker->valueNum.size(); ++i) worker->valueNum[i] += stage.value[i];
    worker->_Skill1Effect += stage.Skill1UpAdd;
    RecMonsterCambatPower();
}

// Moves to the next stage, whose row replaces the work times and factors, while the sums in
// valueNum stay. It does not test whether the worker has reached maxLv.
void PlayerDataMgr::AdvanceWorker(int id, int chapterId) {
    (void)chapterId;
    auto worker = GetWorkerSave(id);
    if (!worker) {
        engine::Log::Error("没有ID为" + std::to_string(id) + "的员工");
        return;
    }
    SaveMath::AddSaturated(worker->stageLv, 1);
    const auto& row = WorkerLevel_DataGetter::GetDataBySameID(id, worker->stageLv - 1);
    worker->cashierTimeCd = row.cashierTimeCd;
    worker->cashierTime = row.cashierAllTime;
    worker->SalesTime = row.SalesTime;
    worker->SalesCob = row.SalesCob;
    worker->workCD = row.workCD;
    worker->SalesCD = row.SalesCD;
    worker->valueFac = row.valueFac;
    // A shorter list is padded with zeros so that the four writes below stay within it.
    if (worker->skillLv.size() < 4) worker->skillLv.resize(4, 0);
    worker->skillLv[0] = worker->stageLv;
    // With 20 levels per stage, stage 2 allows level 40.
    worker->maxLv = Worker_DataGetter::GetDataByID(id).advNeedLv * worker->stageLv;
    auto first = [](const std::vector<float>& e) { return e.empty() ? 0 : TruncSat(e[0]); };
    worker->skillLv[1] = first(row.Skill2Effect);
    worker->skillLv[2] = first(row.Skill3Effect);
    worker->skillLv[3] = first(row.Skill4Effect);
    RecMonsterCambatPower();
}

int PlayerDataMgr::GetWorkerValue(const WorkerSave& save, int index) const {
    if (index < 0) return 0;
    const size_t i = static_cast<size_t>(index);
    if (i >= save.valueFac.size() || i >= save.valueNum.size()) return 0;
    return TruncSat(save.valueFac[i] * static_cast<float>(save.valueNum[i]));
}

int PlayerDataMgr::GetWorkerValue(int id, int index) {
    auto worker = GetWorkerSave(id);
    return worker ? GetWorkerValue(*worker, index) : 0;
}

int PlayerDataMgr::GetWorkerAllValue(const WorkerSave& save) const {
    int sum = 0;
    // Fractions are dropped before adding, so two attributes of 10.5 make 20, not 21.
    for (int i = 0; i < 4; ++i) sum += GetWorkerValue(save, i);
    return sum;
}

int PlayerDataMgr::GetWorkerAllValue(int id) {
    auto worker = GetWorkerSave(id);
    return worker ? GetWorkerAllValue(*worker) : 0;
}

int PlayerDataMgr::GetAllWorkerValue() {
    int sum = 0;
    for (const auto& [id, worker] : GetAllWorkerSave(-1))
        if (worker) sum += GetWorkerAllValue(*worker);
    return sum;
}

}  // namespace Vantor
