/*
 * Takes one quest record from running to ready to claim on a timer. The record and its table row
 * are loaded late: OnInit gives up quietly while there is no record, and the update, a direct
 * check and the go-to action each try it again. CheckTask picks the check by the row's category
 * and passes the arguments in one shared TaskProper, refilled before the call. The saved state
 * gates the check, so a quest that has passed is not tested or announced again. AddCompletionNum
 * adds gold progress between checks, while ToComplete reads the table itself and does not use the
 * cached row.
 */
#include "mall/events/TaskManager.h"

#include "agents/IAgentScene.h"
#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/startup/GameEntry.h"
#include "framework/pool/PoolMgr.h"
#include "mall/IMallScene.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/TipsMgr.h"
#include "mall/events/TaskTypes.h"
#include "ui/IScreens.h"

namespace Vantor {

namespace {
constexpr int kCategoryCount = 21;
// Quests from this id on are checked only when the quest panel asks.
constexpr int kPanelOnlyQuestId = 1000;
}  // namespace

TaskManager::TaskManager() { SetFrameHooks(true, false, false); }

void TaskManager::Awake() {}

void TaskManager::OnDestroy() {}

void TaskManager::ResetStatics() {
    taskTipsType = TaskType::None;
    taskTipsByteStr.clear();
}

// Copies the row of the saved quest, or of quest 1 while no record is held. CheckTask and
// AddCompletionNum compare the copy's MissionID with the saved id to see when it is out of date.
void TaskManager::LoadProper() { Task_proper = Quest_DataGetter::GetDataByID(taskSave ? taskSave->id : 1, -1); }

void TaskManager::OnInit() {
    TaskPanelIsOpen = false;
    if (!taskSave) taskSave = PlayerDataMgr::Inst()->GetTaskData(-1);
    if (!taskSave) return;  // no mall yet: the update asks again
    LoadProper();
    taskProper = std::make_shared<TaskProper>();
    FillCheckList();
}

void TaskManager::FillCheckList() {
    using C = TaskDecideCheck;
    // Position decides the category: entry 0 serves category 1, entry 20 serves category 21.
    // Moving a name here makes quests run the wrong check without a compile error.
    static constexpr bool (C::*checks[kCategoryCount])(const TaskProper&) = {
        &C::BuildShopRoom, &C::UpgradeShopRoom, &C::UpgradeAdmisEfficiency, &C::UnlockShopRoomWoreker,
        &C::UnlockShopRoomWorekerLv, &C::MallStar, &C::GoldTask, &C::ParkingLotLv, &C::unlockLiveRoom,
        &C::Live_prob, &C::Num, &C::unlockWC, &C::wc_prob, &C::WCNum, &C::WCTime, &C::unlockCanteen,
        &C::Canteen_prob, &C::CanSitNum, &C::CanTime, &C::UpRoomCusNum, &C::AddRoomTime,
    };
    CheckMethods.clear();
    for (auto fn : checks) CheckMethods.push_back([this, fn](const TaskProper& p) { return (check.*fn)(p); });
    paramObjectArr_mainTask = {taskProper};
    isChecking = true;
}

void TaskManager::Update() {
    if (GameEntry* entry = GameEntry::Existing(); entry && entry->m_isLoadingScene) return;
    if (!taskSave) OnInit();
    if (!taskSave) return;
    // Stops the timer alone; a direct CheckTask call still tests quests from 1000 on.
    if (taskSave->id >= kPanelOnlyQuestId) return;
    checkTime += engine::Time::deltaTime();
    // The comparison is strict and CheckTask sets the timer to 0, dropping the excess. With frames
    // of 0.2 s the sums are 0.2, 0.4, 0.6 and 0.8, so the check runs on the fourth frame.
    if (checkTime > checkTimeInterval) CheckTask(TaskType::None);
}

void TaskManager::CheckTask(TaskType TypeID) {
    (void)TypeID;
    checkTime = 0;
    if (!taskSave) OnInit();
    if (!taskSave) return;
    if (!taskProper || CheckMethods.size() != kCategoryCount) {
        if (!taskProper) taskProper = std::make_shared<TaskProper>();
        FillCheckList();
    }
    // A finished chain's id is past the table: nothing to reload or test.
    const bool over = taskSave->state == static_cast<int>(TaskState::E_Over);
    // A changed id means that the cached row belongs to an earlier quest; without the reload the
    // new quest would be tested against the old category and target.
    if (!over && Task_proper.MissionID != taskSave->id) LoadProper();
    if (taskSave->state == static_cast<int>(TaskState::E_being)) {
        taskProper->ConditionId = Task_proper.ConditionKey;
        taskProper->ConditionNum = Task_proper.ConditionValue;
        const int category = Task_proper.CategoryID;
        if (category < 1 || category > kCategoryCount) {
            // A category outside the 21 checks can never be completed; say so instead of indexing past the list.
            engine::Log::Error("任务类型超出范围:" + std::to_string(category) + " 任务ID:" + std::to_string(taskSave->id));
        } else if (CheckMethods[static_cast<size_t>(category - 1)](*taskProper)) {
            taskSave->state = static_cast<int>(TaskState::E_UnReceive);
            TipsMgr::Inst()->Taskfinish();
            Served<IMainMenuPanel>::Get().ShowTaskTips();
        }
    }
    // Placed after the check so that an open panel redraws with the progress and state just
    // written. Once taskPanel is true the lookup is skipped.
    if (TaskPanelIsOpen) {
        if (!taskPanel) taskPanel = Served<IScreens>::Get().Exists("QuestPanel");
        if (taskPanel) Served<IQuestPanel>::Get().InitBtn();
    }
}

void TaskManager::AddCompletionNum(TaskType task, const engine::BigInteger& num) {
    if (!taskSave) return;
    if (task != TaskType::gold || taskSave->state == static_cast<int>(TaskState::E_Over)) return;
    // Gold can be booked before the next timed check has noticed a new quest id, so the row is
    // brought up to date before its category is read.
    if (Task_proper.MissionID != taskSave->id) LoadProper();
    if (Task_proper.CategoryID != static_cast<int>(TaskType::gold)) return;
    if (auto current = PlayerDataMgr::Inst()->GetTaskData(-1)) current->completionNum += num;
}

void TaskManager::SetTaskTipsFor(TaskType category) {
    const char* panel = nullptr;
    switch (category) {
        case TaskType::UpShoopRoom:
        case TaskType::unlockWorker:
        case TaskType::upWorker:
        case TaskType::addCusNum:
        case TaskType::addRoomTime: panel = "StoreRoomPanel"; break;
        case TaskType::UpCustomerFlow:
        case TaskType::parkingLot: panel = "ParkingLotPanel"; break;
        case TaskType::wc_prob:
        case TaskType::wcNum:
        case TaskType::wcTime: panel = "ToiletsPanel"; break;
        case TaskType::canteen_prob:
        case TaskType::canteenSitNum:
        case TaskType::canteenTime: panel = "FoodCourtPanel"; break;
        default: break;
    }
    // taskTipsByteStr keeps its previous value on this path, so it means something only while
    // taskTipsType is not None.
    if (!panel) {
        taskTipsType = TaskType::None;
        return;
    }
    taskTipsType = category;
    taskTipsByteStr = panel;
}

void TaskManager::ToComplete() {
    if (!taskSave) OnInit();
    if (!taskSave) return;
    const Quest_PropertyBase& row = Quest_DataGetter::GetDataByID(taskSave->id, -1);
    // Room numbers start at 1 and the calls below take an index: key {3} becomes index 2, while an
    // empty key gives 0 and so index -1.
    const int roomNumber = row.ConditionKey.empty() ? 0 : row.ConditionKey[0];
    // One marker at a time: the pool gets the previous one back instead of collecting them.
    if (engine::Transform* old = toCompleteMarker.get()) PoolMgr::Inst()->Despawn(old);
    engine::Transform* marker = PoolMgr::Inst()->Spawn("ToComplete");
    toCompleteMarker = engine::Handle<engine::Transform>(marker);
    if (marker) marker->setEulerAngles({40, 136, 0});
    // Tolerates a failed spawn and a missing anchor: the marker is then not moved, but the camera
    // call that follows still runs.
    auto place = [marker](engine::Transform* anchor) {
        if (marker && anchor) marker->setPosition(anchor->position());
    };
    switch (static_cast<TaskType>(row.CategoryID)) {
        case TaskType::buildShopRoom:
        case TaskType::UpShoopRoom:
        case TaskType::unlockWorker:
        case TaskType::upWorker:
        case TaskType::addCusNum:
        case TaskType::addRoomTime:
            place(Served<IMallScene>::Get().ShopRoomWaitOpen(roomNumber - 1));
            Served<ICameraExcursion>::Get().UpdateChangeCamPos(CamToTrans::CamTo_ShopRoom, roomNumber - 1, false);
            break;
        case TaskType::UpCustomerFlow:
            place(Served<IMallScene>::Get().CamTo_Office());
            Served<ICameraExcursion>::Get().UpdateChangeCamPos(CamToTrans::CamTo_Office, roomNumber - 1, false);
            break;
        case TaskType::mallStar:
        case TaskType::gold:
            // Stars and gold belong to no single place, so the marker goes 100 units below the
            // origin and the camera is not moved.
            if (marker) marker->setPosition({0, -100, 0});
            break;
        case TaskType::parkingLot:
            place(Served<IMallScene>::Get().CamTo_parking(1));
            Served<ICameraExcursion>::Get().UpdateChangeCamPos(CamToTrans::CamTo_Parking, roomNumber - 1, false);
            break;
        case TaskType::unlockWC:
        case TaskType::wc_prob:
        case TaskType::wcNum:
        case TaskType::wcTime:
            place(Served<IMallScene>::Get().ToiletsWaitOpen());
            Served<ICameraExcursion>::Get().UpdateChangeCamPos(CamToTrans::CamTo_Toilets, roomNumber - 1, false);
            break;
        case TaskType::unlockCanteen:
        case TaskType::canteen_prob:
        case TaskType::canteenSitNum:
        case TaskType::canteenTime:
            place(Served<IMallScene>::Get().CanteenWaitOpen());
            Served<ICameraExcursion>::Get().UpdateChangeCamPos(CamToTrans::CamTo_Canteen, roomNumber - 1, false);
            break;
        default:
            break;  // live-room categories and unknown values: the marker stays where the pool put it
    }
}

}  // namespace Vantor
