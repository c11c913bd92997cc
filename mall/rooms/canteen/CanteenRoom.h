#pragma once
// The mall's food court: its build sign, its cashiers and table cleaners, the payment at the
// counter (with its income), the meal at a seat and the dispatch of a cleaner to the table a
// customer left.
#include <memory>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "mall/rooms/RoomBase.h"

class Ai_Move;
class CanteenLvCol;
class CanteenPath;
class WaitOpen;
namespace Vantor {
class CanteenSave;
}

class CanteenRoom : public RoomBase {
public:
    // Seats whose tables wait for a cleaner, oldest first.
    std::vector<int> CleanUpList;
    std::shared_ptr<Vantor::CanteenSave> roomSave;
    std::vector<int> aiCashier;  // staff numbers; cashier i serves checkout point i
    std::vector<int> aiSales;    // the table cleaners
    // Meals paid and their income since the scene began (the console's map).
    int uses = 0;
    engine::BigInteger takings;

    CanteenPath* roomPath() const;
    CanteenLvCol* shopLevelCol() const;

    using RoomBase::UpdateRoomLevel;
    void Init(RoomState _state, int _index) override;
    void SetState(RoomState _state) override;
    void UnlockRoom() override;
    void UnlockSit() override;
    void CheckQueueLine(Ai_Move* ai) override;
    virtual void UnlockWorker();
    void UpdateRoomLevel(int index);

    // A seated customer eats.
    void BeginCd(Ai_Move* ai, bool repeatPurchases);
    void EndofCD_shop(Ai_Move* ai);
    // The customer's table is offered to the cleaners.
    void CleanUp(Ai_Move* ai);
    // A customer stands at the counter and pays.
    void BeginCd_CheckCash(Ai_Move* ai);
    void EndCD_CheckCash(Ai_Move* ai);

    // Which way a customer faces at seat `seat` (None: unchanged).
    static AiDir SeatFacing(int chapter, int seat);

    static void Register();
};
