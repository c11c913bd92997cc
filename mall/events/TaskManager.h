#pragma once
// Watches the current mall's active quest: every 0.75 s it runs the quest's completion check
// (which also writes the progress the quest panel shows); a passing check makes the quest ready
// to claim and tells the player. Gold quests count gold as it is booked. The quest panel's go-to
// button asks ToComplete to point a marker and the camera at the place where the quest is done.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"
#include "mall/events/TaskDecideCheck.h"
#include "tables/Quest.h"

namespace Vantor {

class TaskDataSave;

class TaskManager : public Singleton<TaskManager> {
public:
    // The quest category whose go-to hint the player follows, and the panel it leads to.
    static inline TaskType taskTipsType = TaskType::None;
    static inline std::string taskTipsByteStr;

    bool TaskPanelIsOpen = false;
    bool taskPanel = false;  // the quest panel has been fetched
    std::shared_ptr<TaskDataSave> taskSave;
    Quest_PropertyBase Task_proper;
    std::vector<std::function<bool(const TaskProper&)>> CheckMethods;
    std::shared_ptr<TaskProper> taskProper;
    TaskDecideCheck check;
    float checkTime = 0;
    float checkTimeInit = 0;  // kept, not read
    float checkTimeInterval = 0.75f;
    bool isChecking = false;  // set, not read
    std::vector<std::shared_ptr<TaskProper>> paramObjectArr_mainTask;
    TaskDecideCheck taskDecideCheck;  // a second instance, not used

    TaskManager();
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void OnInit();
    void FillCheckList();
    // Runs the active quest's check now (the argument is not used).
    void CheckTask(TaskType TypeID = TaskType::None);
    // A gold gain while a gold quest is active adds to its progress; anything else is ignored.
    void AddCompletionNum(TaskType task, const engine::BigInteger& num);
    // The go-to action of the quest panel.
    void ToComplete();
    // The hint the quest panel's go-to button leaves for the room panels: the category and the
    // panel class it leads to; a category without a hinting panel clears the category only.
    static void SetTaskTipsFor(TaskType category);

    // The go-to marker currently shown (one at a time: the previous one goes back to the pool).
    engine::Handle<engine::Transform> toCompleteMarker;

    // Sets the gateway's and the panel manager's hooks to this manager's operations.
    // Back to a new process's hint state (tests).
    static void ResetStatics();

private:
    void LoadProper();
};

}  // namespace Vantor
