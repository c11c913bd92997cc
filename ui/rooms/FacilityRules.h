#pragma once
// The food court and the toilets follow one pattern with different tables, save fields and
// limits; these rules read either kind's record and rows through one shape, so the panels, the
// staff slots and the tests share them.
//   food court: stalls of FoodCourtProp (highest level 3), tables of two seats, FoodCourtSales staff;
//   toilets:    fixtures of ToiletsUp (highest level probMaxLv), single seats, ToiletsSales staff.
#include <memory>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "mall/rooms/RoomType.h"

namespace Vantor {
class CanteenSave;
class ToiletSave;
}

namespace FacilityRules {

// A stall's or fixture's row at one level (the columns the screens read).
struct PropRow {
    engine::BigInteger unlockGold, UpNeedGold, price;
    int unlockStar = 0, upStar = 0, UpProbAddStart = 0;
    std::string icon;
    std::vector<int32_t> PropNae, PropDesc;
};
// Stall/fixture `item` (0..9) at row position `pos` (its level - 1; 0 while locked).
PropRow Prop(RoomType kind, int item, int pos);

// The chapter's record of the kind, through one shape (pointers into the save; none when the
// chapter has no such room).
struct Record {
    RoomType kind = RoomType::canteen;
    std::shared_ptr<Vantor::CanteenSave> canteen;
    std::shared_ptr<Vantor::ToiletSave> toilets;
    std::vector<int32_t>* Level = nullptr;
    int32_t* CurSitCount = nullptr;
    int32_t* TimeLevel = nullptr;
    float* time = nullptr;  // storllTime / curTime
    engine::BigInteger* UpTimeGold = nullptr;
    std::vector<int32_t>* staffLv = nullptr;  // salesLv / cashierLv
    explicit operator bool() const { return Level != nullptr; }
};
Record Of(RoomType kind);
Record Of(const std::shared_ptr<Vantor::CanteenSave>& s);
Record Of(const std::shared_ptr<Vantor::ToiletSave>& s);

// Level of item i (0 = locked; an index the record lacks reads 0).
int LevelOf(const Record& r, int i);
// The highest item level: 3 for the food court, probMaxLv of the toilets' first row.
int MaxItemLevel(RoomType kind);
// Item i may be chosen and unlocked: item 0, or the previous one is owned.
bool MayChoose(const Record& r, int i);

// Seats: the food court sells tables of two seats, the toilets single seats.
int SeatStep(RoomType kind);
int MaxSeats(RoomType kind);
// The next table's or seat's price; none (false) at the top, or when the price list is short.
bool NextSeatPrice(const Record& r, engine::BigInteger& price);
int SeatStars(RoomType kind);
int MaxTimeLevel(RoomType kind);

// The staff of a slot: the row of the slot (the toilets' popup reads the row with id slot + 1,
// every other reader the row at position slot) and its level rows.
struct StaffRow {
    std::vector<int32_t> Name, Desc;
    int RecruitType = 0;
    engine::BigInteger RecruitCount;
    int maxLevel = 0;
};
struct StaffLevelRow {
    int RecruitType = 0;
    engine::BigInteger upBaseCount;
    float SalesTime = 0;
    float speed = 0;  // element 1 of addMoveSpeed (0 when missing)
};
StaffRow Staff(RoomType kind, int slot, bool byId);
StaffLevelRow StaffLevel(RoomType kind, int slot, int level);

enum class SlotState { Hired, NextToHire, Locked };
SlotState StateOf(const std::vector<int32_t>& levels, int slot);

// A tap on a slot's hire or upgrade button, after its sound: pays in the row's currency and
// books the change (the kind's gateway call), then tells the scene. What happened:
enum class SlotTap { Upgraded, Hired, AtMax, Unaffordable, Refused };
SlotTap TapSlot(const Record& r, int slot, bool byId);

}  // namespace FacilityRules
