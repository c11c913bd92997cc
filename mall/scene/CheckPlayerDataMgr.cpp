#include "mall/scene/CheckPlayerDataMgr.h"

#include <algorithm>

#include "engine/Log.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"

using Vantor::PlayerDataMgr;

void CheckPlayerDataMgr::CheckPlayerData() {
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    auto& data = mgr->data;
    if (!data || !data->chapterData || data->chapterData->empty()) {
        data = std::make_shared<Vantor::PlayerData>();
        data->Init();
    }
    // A current mall the save does not hold would leave every manager without its record.
    const int chapter = data->curChapter;
    const auto* entry = Vantor::DictFind(*data->chapterData, chapter);
    if (!entry || !*entry) {
        engine::Log::Error("存档缺少当前商场，已补建：" + std::to_string(chapter));
        Vantor::DictRemove(*data->chapterData, chapter);
        data->AddChapter(chapter);
    }
    auto cur = mgr->GetChapterData(-1);
    if (!cur || !cur->parkingSave) return;
    CheckClassRoom();
    CheckParkingLotData();
}

void CheckPlayerDataMgr::RepairShopRoom(Vantor::ClassRoomSave& room) {
    room.roomLevel = std::clamp(room.roomLevel, 1, 100);
    // The derived values are recomputed by the very rule that writes them when the shop is
    // built or upgraded, so a sound record comes out as it went in at every level: a reload
    // does not change what a shop sells for (a level-1 shop keeps its first tier's deal rate,
    // a level-99 one the promotion's price).
    PlayerDataMgr::Inst()->ComputUpRoomGold(room);
}

void CheckPlayerDataMgr::CheckClassRoom() {
    auto cur = PlayerDataMgr::Inst()->GetChapterData(-1);
    if (!cur) return;
    for (auto& room : cur->classRoomSave)
        if (room) RepairShopRoom(*room);
}

void CheckPlayerDataMgr::CheckParkingLotData() {
    auto parking = PlayerDataMgr::Inst()->GetParkingLotSave(-1);
    if (!parking) return;
    const auto& r1 = ParkingLot1F_DataGetter::GetArray();
    const auto& r2 = ParkingLot2F_DataGetter::GetArray();
    if (r1.empty() || r2.empty()) return;  // the table accessors have logged the miss
    parking->Lv1F = std::clamp(parking->Lv1F, 1, static_cast<int>(r1.size()));
    parking->adsLv = std::clamp(parking->adsLv, 1, static_cast<int>(r2.size()));
    parking->parkingSpacNum_1F = r1[static_cast<size_t>(parking->Lv1F - 1)].num1;
    parking->parkingSpacNum_2F = r1[static_cast<size_t>(parking->Lv1F - 1)].num2;
    parking->ganZiCD = r2[static_cast<size_t>(parking->adsLv - 1)].CD;
}
