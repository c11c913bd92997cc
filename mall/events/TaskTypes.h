#pragma once
// The quest state and the argument record of one completion check.
#include <cstdint>
#include <vector>

#include "player/GatewayEnums.h"  // TaskType

namespace Vantor {

// Stored as a plain int in TaskDataSave.state.
enum class TaskState : int32_t { E_being = 0, E_UnReceive = 1, E_finish = 2, E_Over = 3 };

// Arguments of one check: the quest's ConditionKey (room number, staff kind, staff slot) and
// ConditionValue (the first element is the target).
struct TaskProper {
    std::vector<int32_t> ConditionId;
    std::vector<int64_t> ConditionNum;
};

}  // namespace Vantor
