#pragma once
// The 21 quest completion checks, one per quest category, in category order. Each writes the
// progress the quest panel shows into the current mall's quest record and answers whether the
// quest is done. Stateless.
#include "mall/events/TaskTypes.h"

namespace Vantor {

class TaskDecideCheck {
public:
    bool BuildShopRoom(const TaskProper& p);           // 1
    bool UpgradeShopRoom(const TaskProper& p);         // 2
    bool UpgradeAdmisEfficiency(const TaskProper& p);  // 3
    bool UnlockShopRoomWoreker(const TaskProper& p);   // 4
    bool UnlockShopRoomWorekerLv(const TaskProper& p); // 5
    bool MallStar(const TaskProper& p);                // 6
    bool GoldTask(const TaskProper& p);                // 7
    bool ParkingLotLv(const TaskProper& p);            // 8
    bool unlockLiveRoom(const TaskProper& p);          // 9
    bool Live_prob(const TaskProper& p);               // 10
    bool Num(const TaskProper& p);                     // 11
    bool unlockWC(const TaskProper& p);                // 12
    bool wc_prob(const TaskProper& p);                 // 13
    bool WCNum(const TaskProper& p);                   // 14
    bool WCTime(const TaskProper& p);                  // 15
    bool unlockCanteen(const TaskProper& p);           // 16
    bool Canteen_prob(const TaskProper& p);            // 17
    bool CanSitNum(const TaskProper& p);               // 18
    bool CanTime(const TaskProper& p);                 // 19
    bool UpRoomCusNum(const TaskProper& p);            // 20
    bool AddRoomTime(const TaskProper& p);             // 21
};

}  // namespace Vantor
