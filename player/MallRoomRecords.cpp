/*
 * Builds first-level rooms and facilities from the tables and lists their saved fields. For shop
 * rooms and the food court, the constructor writes levels and slot arrays first and then passes
 * the half-built record to PlayerDataMgr, so that order matters. The mall a record belongs to must
 * be current while it is built, because per-chapter tables follow the current chapter. Default
 * construction touches neither the tables nor the manager.
 */
#include "player/MallRoomRecords.h"

#include "player/PlayerDataMgr.h"
#include "player/PlayerData.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::ArrayField;
using engine::serial::Field;

// ---- ClassRoomSave ------------------------------------------------------------------------

ClassRoomSave::ClassRoomSave(int _id) {
    successRate = 100;
    cashierLv = {1};
    salesLv = {1};
    id = _id;
    roomLevel = 1;
    customersLv = 1;
    CurTimeLv = 1;
    // Two cashier slots and five sales slots, although cashierLv and salesLv start with a single
    // entry. The code below gives table values to the first sales slot only.
    cashierTime.assign(2, 0.0f);
    salesTime.assign(5, 0.0f);
    salesCD.assign(5, 0.0f);
    salesMul.assign(5, 0.0f);
    const auto& basic = StoreAreaBasic_DataGetter::GetDataByID(id);
    // A room whose row lists no clerk falls back to id 0, which avoids reading the first element
    // of an empty list.
    const int clerkId = basic.ClerkID.empty() ? 0 : basic.ClerkID[0];
    const auto& sales = SalesLevel_DataGetter::GetDataBySameID(clerkId, 0);
    salesTime[0] = sales.SalesTime;
    salesCD[0] = sales.SalesCD;
    salesMul[0] = sales.SalesCob.empty() ? 0.0f : sales.SalesCob[0];
    succNum = 0;
    const auto& shopping = ShoppingTime_DataGetter::GetDataByID(id);
    CurTime = shopping.ShoppingTime;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    // These three calls receive the record itself, so the levels, slot arrays and CurTime have to
    // be set before them.
    mgr->CheckCurTime1(*this);
    mgr->CheckCurTime2(*this);
    mgr->ComputUpRoomGold(*this);
    shopMgrId = 0;
    cahierGold = 0;
    customersNum = ShelfUnlock_DataGetter::GetDataBySameID(id, 0).VisitorCapacity;
    // CurTimeLv is 1 here, so the amount given to Multiplication is Growth itself: a Growth of 50
    // passes 50, with GrowthFactor + 1 as the factor. BaseCost is added outside the product.
    upTimeGold = shopping.BaseCost +
                 SaveMath::Multiplication(engine::BigInteger(CurTimeLv) * shopping.Growth, shopping.GrowthFactor + 1.0f);
}

// Writes shopMgrId only on a match: outside malls 1 and 2, or when no worker fits, the earlier
// value stays and is not reset to 0.
void ClassRoomSave::InitWorker(int chapter) {
    if (chapter != 1 && chapter != 2) return;
    for (const auto& [workerId, worker] : PlayerDataMgr::Inst()->GetAllWorkerSave(chapter)) {
        if (!worker) continue;
        const auto& row = Worker_DataGetter::GetDataByID(worker->id);
        // A worker can have a different room in each mall: with roomId1 of 3 and roomId2 of 7,
        // room 3 matches in mall 1 and room 7 in mall 2.
        const int room = chapter == 1 ? row.roomId1 : row.roomId2;
        if (room == id) shopMgrId = worker->id;
    }
}

const engine::serial::ClassDesc<ClassRoomSave>& ClassRoomSave::Describe() {
    using C = ClassRoomSave;
    static const engine::serial::ClassDesc<C> d("Vantor.ClassRoomSave", {
        Field("id", &C::id),
        Field("roomLevel", &C::roomLevel),
        Field("shopMgrId", &C::shopMgrId),
        Field("cashierLv", &C::cashierLv),
        Field("salesLv", &C::salesLv),
        Field("upRoomGold", &C::upRoomGold),
        Field("curRoomEarning", &C::curRoomEarning),
        Field("storllTime", &C::storllTime),
        ArrayField("cashierTime", &C::cashierTime),
        ArrayField("salesTime", &C::salesTime),
        ArrayField("salesCD", &C::salesCD),
        ArrayField("salesMul", &C::salesMul),
        Field("UpTime1Gold", &C::UpTime1Gold),
        Field("UpTime2Gold", &C::UpTime2Gold),
        Field("cahierGold", &C::cahierGold),
        Field("customersNum", &C::customersNum),
        Field("customersLv", &C::customersLv),
        Field("CurTimeLv", &C::CurTimeLv),
        Field("upTimeGold", &C::upTimeGold),
        Field("CurTime", &C::CurTime),
        ArrayField("upTimeAddStar", &C::upTimeAddStar),
        Field("successRate", &C::successRate),
        Field("succNum", &C::succNum),
    });
    return d;
}

// ---- CanteenSave ---------------------------------------------------------------------------

CanteenSave::CanteenSave(int _id) {
    (void)_id;
    Level.assign(10, 0);
    Level[0] = 1;
    cashierLv = {1};
    salesLv = {1};
    // Both time lists are filled before the CheckCanteenTime calls get the record, so those calls
    // do not meet empty vectors.
    cashierTime = {1.0f, 0.0f};
    salesTime = {1.0f, 0.0f};
    CurSitCount = 4;
    TimeLevel = 1;
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    mgr->CheckCanteenTime1(*this);
    mgr->CheckCanteenTime2(*this);
    mgr->CheckCanteenTime3(*this);
    curRoomEarning = FoodCourtProp_DataGetter::GetDataBySameID(1, 0).price;
    UpTimeGold = FoodCourtTime_DataGetter::GetDataByIndex(0).BasicCost1;
}

const engine::serial::ClassDesc<CanteenSave>& CanteenSave::Describe() {
    using C = CanteenSave;
    static const engine::serial::ClassDesc<C> d("Vantor.CanteenSave", {
        ArrayField("Level", &C::Level),
        Field("cashierLv", &C::cashierLv),
        Field("salesLv", &C::salesLv),
        ArrayField("cashierTime", &C::cashierTime),
        ArrayField("salesTime", &C::salesTime),
        Field("curRoomEarning", &C::curRoomEarning),
        Field("CurSitCount", &C::CurSitCount),
        Field("TimeLevel", &C::TimeLevel),
        Field("storllTime", &C::storllTime),
        Field("UpTimeGold", &C::UpTimeGold),
    });
    return d;
}

// ---- ToiletSave ----------------------------------------------------------------------------

ToiletSave::ToiletSave(int _id) {
    (void)_id;  // there is one toilets block per mall
    id = 1;
    Level.assign(10, 0);
    Level[0] = 1;
    cashierLv = {1};
    SalesTime = {ToiletsSalesLevel_DataGetter::GetDataBySameID(1, 0).SalesTime, 0.0f};
    TimeLevel = 1;
    curTime = ToiletsBasic_DataGetter::GetDataByID(1).baseTime;
    UpTimeGold = ToiletsTime_DataGetter::GetDataByID(1).BasicCost1;
    CurSitCount = 2;
    curRoomEarning = ToiletsUp_DataGetter::GetDataBySameID(1, 0).price;
}

const engine::serial::ClassDesc<ToiletSave>& ToiletSave::Describe() {
    using C = ToiletSave;
    static const engine::serial::ClassDesc<C> d("Vantor.ToiletSave", {
        Field("id", &C::id),
        ArrayField("Level", &C::Level),
        Field("cashierLv", &C::cashierLv),
        ArrayField("SalesTime", &C::SalesTime),
        Field("TimeLevel", &C::TimeLevel),
        Field("curTime", &C::curTime),
        Field("UpTimeGold", &C::UpTimeGold),
        Field("CurSitCount", &C::CurSitCount),
        Field("curRoomEarning", &C::curRoomEarning),
    });
    return d;
}

// ---- VendingMachineSave ----------------------------------------------------------------------

VendingMachineSave::VendingMachineSave(int i) {
    (void)i;
    Level.assign(10, 0);
    Level[0] = 1;
    isUnlock = false;
    incomeDownTime = 0;
    ShopSavedIncome = 0;
    // Has to follow the Level setup, since the sum is built from it. A new machine thus already
    // carries the income of item 1 at level 1 while isUnlock is still false.
    ComputeShopIncome();
}

void VendingMachineSave::ComputeShopIncome() {
    ShopIncome = 0;
    // The second limit covers a Level shorter than ten, such as the empty one after default
    // construction, for which the sum is 0.
    for (size_t i = 0; i < 10 && i < Level.size(); ++i) {
        if (Level[i] <= 0) continue;
        // Items and levels count from 1, the rows of an item from 0. Levels 2, 0, 3 add row 1 of
        // item 1 and row 2 of item 3, and skip item 2.
        ShopIncome += VendingPropsLevel_DataGetter::GetDataBySameID(static_cast<int>(i) + 1, Level[i] - 1).GoldIncomeBonus;
    }
}

const engine::serial::ClassDesc<VendingMachineSave>& VendingMachineSave::Describe() {
    using C = VendingMachineSave;
    // ShopIncome is saved although it derives from Level, so ComputeShopIncome must run after a
    // level change to keep the two in step.
    static const engine::serial::ClassDesc<C> d("Vantor.VendingMachineSave", {
        Field("ShopIncome", &C::ShopIncome),
        ArrayField("Level", &C::Level),
        Field("isUnlock", &C::isUnlock),
        Field("incomeDownTime", &C::incomeDownTime),
        Field("ShopSavedIncome", &C::ShopSavedIncome),
    });
    return d;
}

// ---- ParkingSave ---------------------------------------------------------------------------

ParkingSave::ParkingSave(int i) {
    (void)i;
    const auto& lower = ParkingLot1F_DataGetter::GetDataByIndex(0);
    const auto& upper = ParkingLot2F_DataGetter::GetDataByIndex(0);
    Lv1F = 1;
    // Both space counts come from the lower floor's row; the upper row supplies only the CD and
    // its share of the stars.
    parkingSpacNum_1F = lower.num1;
    parkingSpacNum_2F = lower.num2;
    adsLv = 1;
    ganZiCD = upper.CD;
    // This reaches outside the record: building a lot this way affects the current mall's stars,
    // so do not use this constructor for a temporary object.
    PlayerDataMgr::Inst()->SetMallStar(lower.star + upper.star, -1);
}

const engine::serial::ClassDesc<ParkingSave>& ParkingSave::Describe() {
    using C = ParkingSave;
    static const engine::serial::ClassDesc<C> d("Vantor.ParkingSave", {
        Field("Lv1F", &C::Lv1F),
        Field("parkingSpacNum_1F", &C::parkingSpacNum_1F),
        Field("parkingSpacNum_2F", &C::parkingSpacNum_2F),
        Field("adsLv", &C::adsLv),
        Field("ganZiCD", &C::ganZiCD),
    });
    return d;
}

}  // namespace Vantor
