/*
 * Sets up a new mall and keeps its gold masked. The constructor draws a key, creates the first
 * room and the sub-records, and takes the starting gold and stars from the tables. The gold
 * methods add or subtract the key, and Describe lists gold and goldKey together because neither
 * gives the plain amount alone.
 */
#include "player/ChapterData.h"

#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::Field;

// The canteen, toilet, vending and parking records stay null, and touchAdSave and unlockBackup
// stay empty, so code that reads them has to test first.
ChapterData::ChapterData(int id) {
    // Drawn before StoreGoldKeepKey below, which adds this key to the starting fund.
    goldKey = SaveMath::NewMask();
    auto room = std::make_shared<ClassRoomSave>(1);
    classRoomSave = {room};
    room->InitWorker(id);
    OfflineSave = std::make_shared<OfflineRevenueSave>(0);
    LastWishTime = SaveMath::DeviceNow();
    specialEventSave = std::make_shared<SpecialEventSave>(0);
    const auto& map = ChapterMap_DataGetter::GetDataByID(id);
    StoreGoldKeepKey(map.InitialFund);
    const auto& firstRoom = StoreAreaBasic_DataGetter::GetDataByID(1);
    // Three table values are summed: 10, 2 and 1 give 13 stars.
    mallStar = map.StartingAcademyStar + firstRoom.OpenStoreLevel + firstRoom.UnlockSeatLevel;
    monsterEventList.clear();
    CardDataDic.clear();
    EvaluationSaveList.clear();
    cardDataMsg = std::make_shared<CardDataMsg>(0);
    CustomerFlowLv = std::make_shared<CustomerFlowSave>(0);
    taskSave = std::make_shared<TaskDataSave>(1);
    moodValue = 0;
    VIP_Num = 0;
    VIP_lv = 1;
}

// The mask: the stored gold is the plain amount plus the key.
engine::BigInteger ChapterData::PlainGold() const { return gold - engine::BigInteger(goldKey); }

// With 500 plain gold and a new key of 37, gold holds 537 and PlainGold returns 500. The key and
// gold have to change together: a new key alone would shift the plain amount.
void ChapterData::StoreGold(const engine::BigInteger& plain) {
    goldKey = SaveMath::NewMask();
    StoreGoldKeepKey(plain);
}

void ChapterData::StoreGoldKeepKey(const engine::BigInteger& plain) { gold = plain + engine::BigInteger(goldKey); }

const engine::serial::ClassDesc<ChapterData>& ChapterData::Describe() {
    using C = ChapterData;
    static const engine::serial::ClassDesc<C> d("Vantor.ChapterData", {
        Field("mallStar", &C::mallStar),
        Field("eventRend_Star", &C::eventRend_Star),
        Field("gold", &C::gold),
        Field("goldKey", &C::goldKey),
        Field("jewelKey", &C::jewelKey),
        Field("moodValue", &C::moodValue),
        Field("CardDataDic", &C::CardDataDic),
        Field("cardDataMsg", &C::cardDataMsg),
        Field("classRoomSave", &C::classRoomSave),
        Field("canteenSave", &C::canteenSave),
        Field("unlockBackup", &C::unlockBackup),
        Field("toiletSave", &C::toiletSave),
        Field("VendingMachineSave", &C::VendingMachineSave),
        Field("OfflineSave", &C::OfflineSave),
        Field("LastWishTime", &C::LastWishTime),
        Field("specialEventSave", &C::specialEventSave),
        Field("touchAdSave", &C::touchAdSave),
        Field("parkingSave", &C::parkingSave),
        Field("EvaluationSaveList", &C::EvaluationSaveList),
        Field("CustomerFlowLv", &C::CustomerFlowLv),
        Field("taskSave", &C::taskSave),
        Field("VIP_Num", &C::VIP_Num),
        Field("VIP_lv", &C::VIP_lv),
        Field("monsterEventList", &C::monsterEventList),
    });
    return d;
}

}  // namespace Vantor
