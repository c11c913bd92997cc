/*
 * Looks up the prices, levels, limits and staff of the food court or the toilets, and carries out
 * a tap on a staff slot. The room kind picks the table at each lookup, and small copy templates
 * turn the chosen row into a shared struct. Record does the same for the save: its pointers lead
 * into the live save object, so a level or seat count read through it is current. TapSlot joins
 * the two sides: slot state from the record, price from the tables, then payment, booking and the
 * scene call, in that order.
 */
#include "ui/rooms/FacilityRules.h"

#include "engine/Log.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerDataMgr.h"
#include "tables/FoodCourt.h"
#include "tables/FoodCourtProp.h"
#include "tables/FoodCourtSales.h"
#include "tables/FoodCourtSalesLevel.h"
#include "tables/FoodCourtTime.h"
#include "tables/ToiletsBasic.h"
#include "tables/ToiletsSales.h"
#include "tables/ToiletsSalesLevel.h"
#include "tables/ToiletsTime.h"
#include "tables/ToiletsUp.h"
#include "ui/rooms/IRoomScene.h"
#include "ui/rooms/RoomsUi.h"

namespace FacilityRules {

namespace {
bool Canteen(RoomType k) { return k == RoomType::canteen; }
// The row types of the two tables need no common base; they only have to share these column names,
// and a row type lacking one fails to compile.
template <class R>
PropRow CopyProp(const R& r) {
    PropRow p;
    p.unlockGold = r.unlockGold;
    p.UpNeedGold = r.UpNeedGold;
    p.price = r.price;
    p.unlockStar = r.unlockStar;
    p.upStar = r.upStar;
    p.UpProbAddStart = r.UpProbAddStart;
    p.icon = r.icon;
    p.PropNae = r.PropNae;
    p.PropDesc = r.PropDesc;
    return p;
}
template <class R>
StaffRow CopyStaff(const R& r) {
    return {r.Name, r.Desc, r.RecruitType, r.RecruitCount, r.maxLevel};
}
template <class R>
StaffLevelRow CopyLevel(const R& r) {
    return {r.RecruitType, r.upBaseCount, r.SalesTime, r.addMoveSpeed.size() > 1 ? r.addMoveSpeed[1] : 0.0f};
}
}  // namespace

PropRow Prop(RoomType kind, int item, int pos) {
    // Callers may pass level - 1 directly: a locked item (level 0) gives -1 and reads the first
    // row, and level 3 reads position 2.
    if (pos < 0) pos = 0;
    if (Canteen(kind)) return CopyProp(FoodCourtProp_DataGetter::GetDataBySameID(item + 1, pos));
    return CopyProp(ToiletsUp_DataGetter::GetDataBySameID(item + 1, pos));
}

Record Of(const std::shared_ptr<Vantor::CanteenSave>& s) {
    Record r;
    r.kind = RoomType::canteen;
    // Without a save the kind is still set but Level stays null, so the record tests false and the
    // other pointers must not be followed.
    if (!s) return r;
    // Holding the shared pointer keeps the save alive for as long as the raw pointers below are in
    // use.
    r.canteen = s;
    r.Level = &s->Level;
    r.CurSitCount = &s->CurSitCount;
    r.TimeLevel = &s->TimeLevel;
    r.time = &s->storllTime;
    r.UpTimeGold = &s->UpTimeGold;
    r.staffLv = &s->salesLv;
    return r;
}

Record Of(const std::shared_ptr<Vantor::ToiletSave>& s) {
    Record r;
    r.kind = RoomType::Wc;
    if (!s) return r;
    r.toilets = s;
    r.Level = &s->Level;
    r.CurSitCount = &s->CurSitCount;
    r.TimeLevel = &s->TimeLevel;
    r.time = &s->curTime;
    r.UpTimeGold = &s->UpTimeGold;
    r.staffLv = &s->cashierLv;
    return r;
}

Record Of(RoomType kind) {
    Vantor::PlayerDataMgr& m = RoomsUi::Mgr();
    if (Canteen(kind)) return Of(m.GetCanteenRoomData(-1));
    return Of(m.GetWcData(-1));
}

int LevelOf(const Record& r, int i) {
    // The record test comes first because Level is null in an empty record.
    if (!r || i < 0 || i >= static_cast<int>(r.Level->size())) return 0;
    return (*r.Level)[static_cast<size_t>(i)];
}

int MaxItemLevel(RoomType kind) { return Canteen(kind) ? 3 : ToiletsBasic_DataGetter::GetDataByIndex(0).probMaxLv; }

bool MayChoose(const Record& r, int i) { return i == 0 || LevelOf(r, i - 1) > 0; }

int SeatStep(RoomType kind) { return Canteen(kind) ? 2 : 1; }

int MaxSeats(RoomType kind) {
    // The food court's MaxSitCount counts tables, so it is doubled to compare with CurSitCount,
    // which counts seats.
    if (Canteen(kind)) return 2 * FoodCourt_DataGetter::GetDataByIndex(0).MaxSitCount;
    return ToiletsBasic_DataGetter::GetDataByIndex(0).MaxSitCount;
}

// Leaves price untouched when it returns false.
bool NextSeatPrice(const Record& r, engine::BigInteger& price) {
    if (!r || *r.CurSitCount >= MaxSeats(r.kind)) return false;
    const auto& list = Canteen(r.kind) ? FoodCourt_DataGetter::GetDataByIndex(0).UnlockCost
                                       : ToiletsBasic_DataGetter::GetDataByIndex(0).UnlockCost;
    // The price list has one entry per purchase: with 4 seats the food court reads entry 2 (4 /
    // 2), the toilets entry 4.
    const int at = *r.CurSitCount / SeatStep(r.kind);
    if (at < 0 || at >= static_cast<int>(list.size())) {
        // A price list shorter than the seats it offers: the seat is not for sale.
        engine::Log::Error("座位价格缺失：" + std::to_string(at));
        return false;
    }
    price = list[static_cast<size_t>(at)];
    return true;
}

int SeatStars(RoomType kind) {
    return Canteen(kind) ? FoodCourt_DataGetter::GetDataByIndex(0).UnlockSitAddStart
                         : ToiletsBasic_DataGetter::GetDataByIndex(0).UnlockSitAddStart;
}

int MaxTimeLevel(RoomType kind) {
    return Canteen(kind) ? FoodCourtTime_DataGetter::GetDataByIndex(0).MaxTimeLv : ToiletsTime_DataGetter::GetDataByIndex(0).MaxTimeLv;
}

StaffRow Staff(RoomType kind, int slot, bool byId) {
    if (Canteen(kind)) return CopyStaff(FoodCourtSales_DataGetter::GetDataByIndex(slot));
    if (byId) return CopyStaff(ToiletsSales_DataGetter::GetDataByID(slot + 1));
    return CopyStaff(ToiletsSales_DataGetter::GetDataByIndex(slot));
}

StaffLevelRow StaffLevel(RoomType kind, int slot, int level) {
    const int pos = level < 1 ? 0 : level - 1;
    if (Canteen(kind)) return CopyLevel(FoodCourtSalesLevel_DataGetter::GetDataBySameID(slot + 1, pos));
    return CopyLevel(ToiletsSalesLevel_DataGetter::GetDataBySameID(slot + 1, pos));
}

// The list holds one level per hired worker, so hiring goes in slot order: with two entries, slots
// 0 and 1 are hired, 2 is next and 3 is locked. A negative slot would count as hired, so TapSlot
// refuses it beforehand.
SlotState StateOf(const std::vector<int32_t>& levels, int slot) {
    const int n = static_cast<int>(levels.size());
    if (slot < n) return SlotState::Hired;
    if (slot == n) return SlotState::NextToHire;
    return SlotState::Locked;
}

SlotTap TapSlot(const Record& r, int slot, bool byId) {
    if (!r || slot < 0) return SlotTap::Refused;
    Vantor::PlayerDataMgr& m = RoomsUi::Mgr();
    const std::vector<int32_t>& levels = *r.staffLv;
    const SlotState state = StateOf(levels, slot);
    if (state == SlotState::Locked) return SlotTap::Refused;
    const StaffRow staff = Staff(r.kind, slot, byId);
    auto book = [&] {
        if (r.canteen) m.UpOrUnlockSalesLv_canteen(*r.canteen, slot);
        else m.UpOrUnlockSalesLv_Toilets(*r.toilets, slot);
    };
    IRoomScene& scene = Vantor::Served<IRoomScene>::Get();
    if (state == SlotState::Hired) {
        const int level = levels[static_cast<size_t>(slot)];
        // Checked before paying, so a worker at the top level costs nothing.
        if (level >= staff.maxLevel) return SlotTap::AtMax;
        const StaffLevelRow row = StaffLevel(r.kind, slot, level);
        // The price is that of the current level's row: a level 2 worker pays by position 1. A
        // failed payment returns before the save or the scene is touched.
        if (!RoomsUi::Pay(row.RecruitType, row.upBaseCount)) return SlotTap::Unaffordable;
        book();
        scene.UpAiLv2(r.kind, slot);
        return SlotTap::Upgraded;
    }
    if (!RoomsUi::Pay(staff.RecruitType, staff.RecruitCount)) return SlotTap::Unaffordable;
    book();
    scene.UnlockWorker(r.kind);
    return SlotTap::Hired;
}

}  // namespace FacilityRules
