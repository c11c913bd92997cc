#pragma once
// The one gateway to the player's state: it owns the saved graph (`data`) for the whole
// process. This header declares the class; its operations are split by topic over several
// files:
//   PlayerDataMgr.cpp          loading, the fall-backs, version handling, saving, offline stamps
//   PlayerDataMgr_Records.cpp  lookups that create a missing record on first use
//   PlayerDataMgr_Currency.cpp gold, gems, books and mall stars (masked currencies)
//   PlayerDataMgr_Rooms.cpp    derived values of new shop rooms and food courts
// Further gateway topics go into further PlayerDataMgr_<Topic>.cpp files and declare their
// operations in the marked section below. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "framework/Singleton.h"
#include "player/Dict.h"
#include "player/SaveEnums.h"

namespace Vantor {

class PlayerData;
class ChapterData;
class ClassRoomSave;
class CanteenSave;
class WorkerSave;
class RankingSave;
class ParkingSave;
class TouchAdSave;

class PlayerDataMgr : public Vantor::Singleton<PlayerDataMgr> {
public:
    PlayerDataMgr();

    std::shared_ptr<PlayerData> data;

    // ---- loading and saving (PlayerDataMgr.cpp) -----------------------------------------
    // Keeps the manager across scene loads, loads the save and makes the current chapter
    // reach the tables.
    void Init();
    void LoadPlayerData();
    std::shared_ptr<PlayerData> LoadBackUpData();
    void CreateNewData();
    void HandleGameVersion();
    // Queue a write of the graph to the main / backup file (no graph: nothing).
    void SaveData();
    void SaveBackUpData();
    // The repeating save timers: main file after 60 s then every 61 s, backup after 60 s then
    // every 121 s. Starting them again has no effect.
    void StartSaveTimers();
    // -1 is the current chapter.
    void SetOfflineTime(int chapterID);
    engine::DateTime GetOfflineTime(int chapterID);
    int GetGameChaperId() const;
    // The mall of `chapter` (-1: current) or null.
    std::shared_ptr<ChapterData> GetChapterData(int chapter) const;
    int ResolveChapter(int chapter) const;

    // ---- records created on first use (PlayerDataMgr_Records.cpp) ------------------------
    // The hired staff, shared by all malls (the argument is not used).
    Dict<int32_t, std::shared_ptr<WorkerSave>>& GetAllWorkerSave(int chapterId = -1);
    std::shared_ptr<ClassRoomSave> GetShopRoomData_toIndex(int index, int chapter);
    std::shared_ptr<RankingSave> GetRankingSave();
    std::shared_ptr<ParkingSave> GetParkingSave(int chapter);
    Dict<TouchAdType, std::shared_ptr<TouchAdSave>>& GetTouchAdSave(int chapter);
    std::vector<int32_t>& GetBackupUnlockID();
    GuideStep GetCurGuideRate();
    void SetCurGuideRate(GuideStep step, int _chapterID);
    bool CheckGuideRate(GuideStep step);
    Dict<int32_t, bool>& GetGuideRateDic();

    // ---- currencies and stars (PlayerDataMgr_Currency.cpp) --------------------------------
    int64_t GetJewel() const;
    void SetJewel(int64_t _num, bool playEff);
    engine::BigInteger GetCurGold(int chapter) const;
    void SetGold(const engine::BigInteger& _num, bool playEff, int chapter);
    engine::BigInteger GetBook() const;
    void SetBook(const engine::BigInteger& _num, bool playEff);
    int GetMallStar(int chapter) const;
    void SetMallStar(int _num, int chapter);
    // Revenue per minute of a mall and the ranking score (sum over malls 1..count).
    engine::BigInteger GetShoppingMallRevenue(int chapterId) const;
    engine::BigInteger GetPlayerFloos() const;

    // ---- derived room values (PlayerDataMgr_Rooms.cpp) -------------------------------------
    void CheckCurTime1(ClassRoomSave& shopSave);
    void CheckCurTime2(ClassRoomSave& shopSave);
    void ComputUpRoomGold(ClassRoomSave& shopSave);
    void CheckCanteenTime1(CanteenSave& shopSave);
    void CheckCanteenTime2(CanteenSave& shopSave);
    void CheckCanteenTime3(CanteenSave& shopSave);

    // ---- further gateway topics ------------------------------------------------------------

private:
    // Keeps an unreadable save beside the new one instead of overwriting it later.
    static void KeepUnreadableFile(const std::string& path);
    // Repairs a loaded graph's structural gaps (current chapter, missing records).
    void RepairLoadedGraph();
};

}  // namespace Vantor

// SaveDataMgr is created at start-up beside the gateway.
#include "player/SaveDataMgr.h"
