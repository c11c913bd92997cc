#include "mall/events/TaskDecideCheck.h"

#include <memory>

#include "engine/BigInteger.h"
#include "engine/Log.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"

namespace Vantor {

namespace {

using engine::BigInteger;

PlayerDataMgr* Mgr() { return PlayerDataMgr::Inst(); }

// Progress goes into the current mall's quest record, where the quest panel reads it.
void SetProgress(const BigInteger& value) {
    if (auto task = Mgr()->GetTaskData(-1)) task->completionNum = value;
}

// Element i of the condition keys; a quest row without it reads as 0 (no such room or slot).
int Key(const TaskProper& p, size_t i) { return i < p.ConditionId.size() ? p.ConditionId[i] : 0; }

// The target; a row without one can never pass (logged, so the data gets fixed).
bool Target(const TaskProper& p, BigInteger& out) {
    if (p.ConditionNum.empty()) {
        engine::Log::Error("任务条件缺少目标值");
        return false;
    }
    out = BigInteger(p.ConditionNum[0]);
    return true;
}

// The built shop room with the quest's room number (from 1), or null when fewer are built.
std::shared_ptr<ClassRoomSave> Room(const TaskProper& p) {
    const int number = Key(p, 0);
    auto& rooms = Mgr()->GetAllShopRoomData(-1);
    if (number < 1 || static_cast<size_t>(number) > rooms.size()) return nullptr;
    return rooms[static_cast<size_t>(number - 1)];
}

// Shared form of the checks whose progress is one number compared with the target.
bool AtLeast(const TaskProper& p, const BigInteger& progress) {
    SetProgress(progress);
    BigInteger target;
    return Target(p, target) && progress >= target;
}

// Hired staff list of a room: clerks for staff kind 2, else cashiers.
const std::vector<int32_t>& StaffList(const ClassRoomSave& room, const TaskProper& p) {
    return Key(p, 1) == 2 ? room.salesLv : room.cashierLv;
}

// Number of leading item levels of 1 or more (counting stops at the first below 1).
int LeadingBuilt(const std::vector<int32_t>& levels) {
    int n = 0;
    for (int lv : levels) {
        if (lv < 1) break;
        ++n;
    }
    return n;
}

}  // namespace

bool TaskDecideCheck::BuildShopRoom(const TaskProper& p) {
    const int number = Key(p, 0);
    const bool built = static_cast<int64_t>(Mgr()->GetAllShopRoomData(-1).size()) >= number;
    SetProgress(BigInteger(built ? 1 : 0));
    return built;
}

bool TaskDecideCheck::UpgradeShopRoom(const TaskProper& p) {
    auto room = Room(p);
    if (!room) return false;
    return AtLeast(p, BigInteger(room->roomLevel));
}

bool TaskDecideCheck::UpgradeAdmisEfficiency(const TaskProper& p) {
    auto flow = Mgr()->GetCustomerFlowSave(-1);
    return AtLeast(p, BigInteger(flow ? flow->lv : 0));
}

bool TaskDecideCheck::UnlockShopRoomWoreker(const TaskProper& p) {
    auto room = Room(p);
    if (!room) return false;
    return AtLeast(p, BigInteger(static_cast<int64_t>(StaffList(*room, p).size())));
}

bool TaskDecideCheck::UnlockShopRoomWorekerLv(const TaskProper& p) {
    SetProgress(BigInteger(0));
    auto room = Room(p);
    if (!room) return false;
    const auto& list = StaffList(*room, p);
    const int slot = Key(p, 2);
    if (slot < 1 || static_cast<size_t>(slot) > list.size()) {
        BigInteger target;
        return Target(p, target) && BigInteger(0) >= target;
    }
    return AtLeast(p, BigInteger(list[static_cast<size_t>(slot - 1)]));
}

bool TaskDecideCheck::MallStar(const TaskProper& p) { return AtLeast(p, BigInteger(Mgr()->GetMallStar(-1))); }

bool TaskDecideCheck::GoldTask(const TaskProper& p) {
    auto task = Mgr()->GetTaskData(-1);
    BigInteger target;
    return task && Target(p, target) && task->completionNum >= target;
}

bool TaskDecideCheck::ParkingLotLv(const TaskProper& p) {
    auto parking = Mgr()->GetParkingLotSave(-1);
    return AtLeast(p, BigInteger(parking ? parking->Lv1F : 0));
}

// A live room exists in no mall: these categories never complete.
bool TaskDecideCheck::unlockLiveRoom(const TaskProper&) { return false; }
bool TaskDecideCheck::Live_prob(const TaskProper&) { return false; }
bool TaskDecideCheck::Num(const TaskProper&) { return false; }

bool TaskDecideCheck::unlockWC(const TaskProper&) {
    const bool has = Mgr()->GetWcData(-1) != nullptr;
    SetProgress(BigInteger(has ? 1 : 0));
    return has;
}

bool TaskDecideCheck::wc_prob(const TaskProper& p) {
    auto wc = Mgr()->GetWcData(-1);
    if (!wc) {
        SetProgress(BigInteger(0));
        return false;
    }
    return AtLeast(p, BigInteger(LeadingBuilt(wc->Level)));
}

bool TaskDecideCheck::WCNum(const TaskProper& p) {
    auto wc = Mgr()->GetWcData(-1);
    return wc && AtLeast(p, BigInteger(wc->CurSitCount));
}

bool TaskDecideCheck::WCTime(const TaskProper& p) {
    auto wc = Mgr()->GetWcData(-1);
    return wc && AtLeast(p, BigInteger(wc->TimeLevel));
}

bool TaskDecideCheck::unlockCanteen(const TaskProper&) {
    const bool has = Mgr()->GetCanteenRoomData(-1) != nullptr;
    SetProgress(BigInteger(has ? 1 : 0));
    return has;
}

bool TaskDecideCheck::Canteen_prob(const TaskProper& p) {
    auto canteen = Mgr()->GetCanteenRoomData(-1);
    if (!canteen) {
        SetProgress(BigInteger(0));
        return false;
    }
    return AtLeast(p, BigInteger(LeadingBuilt(canteen->Level)));
}

bool TaskDecideCheck::CanSitNum(const TaskProper& p) {
    auto canteen = Mgr()->GetCanteenRoomData(-1);
    return canteen && AtLeast(p, BigInteger(canteen->CurSitCount));
}

bool TaskDecideCheck::CanTime(const TaskProper& p) {
    auto canteen = Mgr()->GetCanteenRoomData(-1);
    return canteen && AtLeast(p, BigInteger(canteen->TimeLevel));
}

bool TaskDecideCheck::UpRoomCusNum(const TaskProper& p) {
    auto room = Room(p);
    return room && AtLeast(p, BigInteger(room->customersLv));
}

bool TaskDecideCheck::AddRoomTime(const TaskProper& p) {
    auto room = Room(p);
    return room && AtLeast(p, BigInteger(room->CurTimeLv));
}

}  // namespace Vantor
