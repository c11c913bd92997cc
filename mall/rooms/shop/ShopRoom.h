#pragma once
// One shop of the mall: its record and table rows, its build sign, the browsing spots it opens
// by level and capacity, and the service of its customers (shopping time, the booking of each
// purchase into the player's gold, the cashier points, the way out).
#include <memory>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/core/Object.h"
#include "mall/rooms/RoomBase.h"

class Ai_Move;
class ShopRoomPath;
class ShopRoomLvCol;
class WaitOpen;
namespace Vantor {
class ClassRoomSave;
}

class ShopRoom : public RoomBase {
public:
    std::shared_ptr<Vantor::ClassRoomSave> shopRoomSave;
    engine::Handle<WaitOpen> waitOpen;
    int cashierCount = 0;          // aiCashier count: one per cashier slot of the record
    bool hasShopManager = false;   // workerCol present
    std::vector<bool> goldisMax;   // per cashier: held by a full gold pile
    engine::Handle<ShopRoomPath> roomPath;
    float wastersTime = 0;
    int wastersNum = 0;
    int wastersNum2 = 0;
    // What the shop has booked into the player's gold since the scene began, and its purchases.
    engine::BigInteger takings;
    int served = 0;

    ShopRoomLvCol* shopLevelCol() const;
    ShopRoomPath* ShopRoomPath_() const { return roomPath.get(); }
    int curMaxSit() const;

    void Init(RoomState _state, int _index) override;
    void SetState(RoomState _state) override;
    void UnlockRoom() override;
    void UpdateRoomLevel() override;
    void UnlockSit() override {}
    void CheckQueueLine(Ai_Move* ai) override;
    void UpCustomersNum();
    void UnlockWorker();
    void ShopMgrToCashier() { MaxQuqueLine_check = cashierCount + 1; }
    void ShopMgrToCashierOver() { MaxQuqueLine_check = cashierCount; }

    void BeginCd(Ai_Move* ai, bool repeatPurchases);
    void EndofCD_shop(Ai_Move* ai);
    void EndCashier_new(Ai_Move* ai);
    void BeginCd_CheckCash(Ai_Move* ai);
    void Begin_cashier();
    void EndCD_CheckCash(Ai_Move* ai);
    void FakeData(Ai_Move* ai);
    void CheckWorkerPlayServingAnimation() {}

    // The lost-customer window, as the shop's entrance line counts a turned-away customer
    // (`checkout` false) and as a full checkout line counts one who gave up (`checkout` true).
    void CountWaster(bool checkout);
    // Opens the browsing groups of the current level and capacity.
    void GetCurMaxSit();

    static void Register();

private:
    void OpenGroup(const std::string& name);
    bool DrawShoppingSucc() const;
};
