#pragma once
// One mall of the player: its gold and stars, rooms, facilities and events.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/Describe.h"
#include "player/Dict.h"
#include "player/MallEventRecords.h"
#include "player/MallRoomRecords.h"
#include "player/SaveEnums.h"

namespace Vantor {

class ChapterData {
public:
    int32_t mallStar = 0;
    int32_t eventRend_Star = 0;
    engine::BigInteger gold;  // masked with goldKey; use the gateway's gold operations
    int32_t goldKey = 0;
    int32_t jewelKey = 0;
    int32_t moodValue = 0;
    Dict<int32_t, std::shared_ptr<CardData>> CardDataDic;
    std::shared_ptr<CardDataMsg> cardDataMsg;
    std::vector<std::shared_ptr<ClassRoomSave>> classRoomSave;
    std::shared_ptr<CanteenSave> canteenSave;
    std::optional<std::vector<int32_t>> unlockBackup;
    std::shared_ptr<ToiletSave> toiletSave;
    std::shared_ptr<Vantor::VendingMachineSave> VendingMachineSave;
    std::shared_ptr<OfflineRevenueSave> OfflineSave;
    engine::DateTime LastWishTime;
    std::shared_ptr<SpecialEventSave> specialEventSave;
    std::optional<Dict<TouchAdType, std::shared_ptr<TouchAdSave>>> touchAdSave;
    std::shared_ptr<ParkingSave> parkingSave;
    std::vector<std::shared_ptr<EvaluationSave>> EvaluationSaveList;
    std::shared_ptr<CustomerFlowSave> CustomerFlowLv;
    std::shared_ptr<TaskDataSave> taskSave;
    int32_t VIP_Num = 0;
    int32_t VIP_lv = 0;
    std::vector<std::shared_ptr<SceneMonsterEvent>> monsterEventList;

    ChapterData() = default;
    // A new mall `id`: one shop room, the starting fund and stars.
    explicit ChapterData(int id);

    // Plain gold (the stored value without its mask) and storing with a fresh mask.
    engine::BigInteger PlainGold() const;
    void StoreGold(const engine::BigInteger& plain);     // draws a fresh mask
    void StoreGoldKeepKey(const engine::BigInteger& plain);

    static const engine::serial::ClassDesc<ChapterData>& Describe();
};

}  // namespace Vantor
