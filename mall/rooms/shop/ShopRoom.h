#pragma once
// One shop of the mall: its record and table rows, its build sign, the browsing spots it opens
// by level and capacity, and the service of its customers (shopping time, the booking of each
// purchase into the player's gold, the cashier points, the way out). It gives a strolling
// customer its paths, spots, fitting rooms and yoga places (ShopRoomVisit.cpp).
#include <memory>
#include <vector>

#include "engine/BigInteger.h"
#include "tables/StoreAreaStage.h"
#include "engine/core/Object.h"
#include "mall/rooms/IShopRoomVisit.h"
#include "mall/rooms/RoomBase.h"

class Ai_Move;
class AiCashier;
class ShopRoomPath;
class ShopRoomLvCol;
class WaitOpen;
namespace Vantor {
class ClassRoomSave;
}

class ShopRoom : public RoomBase, public IShopRoomVisit {
public:
    std::shared_ptr<Vantor::ClassRoomSave> shopRoomSave;
    int cashierCount = 0;          // aiCashier count: one per cashier slot of the record
    bool hasShopManager = false;   // workerCol present
    std::vector<bool> goldisMax;   // per cashier: held by a full gold pile
    // The staff: one cashier per till (same order as the record's cashierLv), the manager or
    // none; a shop employs no clerks, so aiSales stays empty.
    std::vector<engine::Handle<AiCashier>> aiCashier;
    std::vector<engine::Handle<AiCashier>> aiSales;
    engine::Handle<AiCashier> workerCol;
    engine::Handle<ShopRoomPath> roomPath;
    float wastersTime = 0;
    // The StoreAreaStage row of the shop's current level tier (null without a record).
    const StoreAreaStage_PropertyBase* roomStage_proper = nullptr;
    int wastersNum = 0;
    int wastersNum2 = 0;
    // What the shop has booked into the player's gold since the scene began, and its purchases.
    engine::BigInteger takings;
    int served = 0;
    // Customers who found the queue full, visits that ended without a sale, and buyers who left
    // a full checkout line without paying (`map`).
    int turnedAway = 0;
    int failed = 0;
    int leftTill = 0;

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
    // The player assigned, changed or removed the shop's manager.
    void ChangeShopCol();
    // The manager leaves the till of checkout line 1: its queue goes to line 0.
    void ChangeShopCol_CashierIng();
    void ShopMgrToCashier() { MaxQuqueLine_check = cashierCount + 1; }
    void ShopMgrToCashierOver() { MaxQuqueLine_check = cashierCount; }

    void BeginCd(Ai_Move* ai, bool repeatPurchases);
    void EndofCD_shop(Ai_Move* ai);
    // roomStage_proper from the record's level tier.
    void ReadStage();
    void EndCashier_new(Ai_Move* ai) override;
    void BeginCd_CheckCash(Ai_Move* ai);
    // A buyer queues at the checkout line with the fewest customers; false when the shop has
    // nobody at a till (the buyer then leaves at once).
    bool QueueAtCheckout(Ai_Move* ai);
    void Begin_cashier();
    void EndCD_CheckCash(Ai_Move* ai);
    void FakeData(Ai_Move* ai);
    // The level model puts the mall's thief in this shop (when it has a record and no thief is out).
    void CreatThief();
    void CheckWorkerPlayServingAnimation() {}

    // The lost-customer window, as the shop's entrance line counts a turned-away customer
    // (`checkout` false) and as a full checkout line counts one who gave up (`checkout` true).
    void CountWaster(bool checkout);
    // Opens the browsing groups of the current level and capacity.
    void GetCurMaxSit();

    // What a strolling customer is given (IShopRoomVisit).
    int RoomId() const override { return id; }
    int RoomIndex() const override { return index; }
    const std::vector<std::vector<engine::Transform*>>& StrollPaths() override;
    Ai_Move* SpotHolder(engine::Transform* spot) override;
    void SetCustomerIndex(engine::Transform* spot, Ai_Move* ai) override;
    void ResetCustomerIndex(engine::Transform* spot, Ai_Move* ai) override;
    const std::vector<std::vector<engine::Transform*>>& ClothesRoomPaths() override;
    engine::Transform* TryClothesPoint(int room, int k) override;
    bool CheckClothe(Ai_Move* ai) override;
    bool CheckClothesing(Ai_Move* ai) override;
    void TryClothesOver(Ai_Move* ai) override;
    engine::Animator* TryClothesAnimator(int i) override;
    float BrowsingTime() override;
    engine::Transform* YogaPlace(int place, int item) override;
    std::optional<engine::Vector3> YogaEntry(int k) override;
    void FreeYogaPlace(int place) override;

    static void Register();

private:
    bool IsYogaRoom() const;
    // The yoga room gives each customer the first free place (its sitIndex).
    void TakeYogaPlace(Ai_Move* ai);
    void OpenGroup(const std::string& name);
    bool DrawShoppingSucc() const;
    void CreateManager(bool keepObjectScale);
    int managerId_ = 0;  // the worker id of the manager in place
    void RemoveManager();
};
