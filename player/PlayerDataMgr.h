#pragma once
// The one gateway to the player's state: it owns the saved graph (`data`) for the whole
// process. This header declares the class; its operations are split by topic over several
// files:
//   PlayerDataMgr.cpp          loading, the fall-backs, version handling, saving, offline stamps
//   PlayerDataMgr_Records.cpp  lookups that create a missing record on first use
//   PlayerDataMgr_Currency.cpp gold, gems, books and mall stars (masked currencies)
//   PlayerDataMgr_Rooms.cpp    shop rooms: derived values, unlocking, levels, staff slots
//   PlayerDataMgr_Revenue.cpp  technology effects, boosts, revenue and customers per minute
//   PlayerDataMgr_Staff.cpp    staff records, levels, stages, battle attributes
//   PlayerDataMgr_Facilities.cpp  food court, toilets, vending machine, parking lot
//   PlayerDataMgr_Store.cpp    purchases and reward timers
//   PlayerDataMgr_Events.cpp   special, tap-advert and monster events, quests, cards
// Further gateway topics go into further PlayerDataMgr_<Topic>.cpp files and declare their
// operations in the marked section below. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "framework/startup/Singleton.h"
#include "player/Dict.h"
#include "player/GatewayEnums.h"
#include "player/SaveEnums.h"
#include "player/SeenClock.h"

namespace Vantor {

class PlayerData;
class ChapterData;
class ClassRoomSave;
class CanteenSave;
class WorkerSave;
class RankingSave;
class ParkingSave;
class TouchAdSave;
class GameSetting;
class TechSkillSave;
class EvaluationSave;
class CustomerFlowSave;
class ToiletSave;
class VendingMachineSave;
class StoreDataSave;
class LotterySave;
class SpecialEventSave;
class SceneMonsterEvent;
class TaskDataSave;
class CardData;
class CardDataMsg;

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
    // -1 is the current chapter. The stamp is the latest time the game has seen (SeenNow) and
    // never moves back.
    void SetOfflineTime(int chapterID);
    engine::DateTime GetOfflineTime(int chapterID);
    // "Now" for time away: DataTimeHelp.Now with every step back of the clock taken out
    // (SeenClock), starting from the graph's mark (`latestSeenTime`, kept by every save) or its
    // newest stamp of leaving, whichever is later. Time away is SeenNow minus a stamp.
    engine::DateTime SeenNow();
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

    // ---- plain accessors, currencies, stars, tutorial (PlayerDataMgr_Currency.cpp) -------------
    // Gold and gems are masked in the graph; everything here takes and gives plain amounts.
    // Check... spends only when the amount is there (use = true).
    std::shared_ptr<ChapterData> curPlayerData() const;
    int GetRandomKey() const;
    std::shared_ptr<GameSetting> GetGameSetting();
    std::string GetPlayerName() const;
    std::string SetMallName(const std::string& name);
    engine::BigInteger GetGold(int chapter) const;
    std::string GetCurGold_ToString(int chapter) const;
    bool CheckGold(const engine::BigInteger& _num, bool use);
    std::string GetCurJewel_ToString() const;
    bool CheckJewel(int _num, bool use);
    bool CheckBook(const engine::BigInteger& _num, bool use);
    int GetAdvExp() const;
    void SetAdvExp(int _num, bool playEff);
    bool CheckAdvExp(int _num, bool use);
    int GetAllMallStar() const;
    bool CheckMallStar(int _num) const;
    bool CheckAllMallStar(int _num) const;
    bool IsOnGuide();

    // ---- technology effects, boosts, mall revenue and customer rates (PlayerDataMgr_Revenue.cpp)
    std::shared_ptr<TechSkillSave> GetTechSkillSave();
    void InitSkillBonus();
    void UnlockTechSkill(int index);
    int GetTechSkillLv(int index);
    void UpTechSkill(int index);
    float GetSkillBonusCount(TechType techType) const;
    float GetDirectorCoe();
    float GetOfflineAnimaCoe();
    bool CheckUpRevenue(int chapterID);
    bool CheckAddSpeed(int chapterID) const;
    engine::BigInteger _GetShoppingMallRevenue(bool haveBueff, int chapterId);
    // One shop room's term of the revenue per minute, before the mall-wide factor.
    engine::BigInteger ShopRoomRevenueTerm(const ClassRoomSave& room, bool haveBueff, int chapterId);
    engine::BigInteger GetShoppingMallRevenue_NotBuff(int chapterId);
    engine::BigInteger CalculatingTuitionBenefits(int chapterId);
    engine::BigInteger RenderUIRevenue(int chapterId);
    int CalculateStudentsPerMinute(int chapter);
    int CalculateStudentsPerMinute_parkingLot(int chapter);
    float CheckGoodReviewsProp();
    // The mall's reviews; a missing mall gives an empty list that is not stored.
    std::vector<std::shared_ptr<EvaluationSave>>& GetEvaluationSaveList(int chapter);
    void AddEvaluation(std::shared_ptr<EvaluationSave> save, int chapter);
    std::shared_ptr<CustomerFlowSave> GetCustomerFlowSave(int chapter);

    // ---- shop rooms (PlayerDataMgr_Rooms.cpp) ---------------------------------------------------
    std::vector<std::shared_ptr<ClassRoomSave>>& GetAllShopRoomData(int chapter);
    void UnlockShopRoomSave(int index, int chapter);
    // Whether UnlockShopRoomSave(index, chapter) would create the record (logs why not), so a
    // build action can validate before it spends.
    bool CanUnlockShopRoomSave(int index, int chapter);
    void UpShopRoomLevel(int index, int chapter);
    void UpShopRoomTime(int index, int chapter);
    void UpShopRoomTime2(int index, int chapter);
    void UpCustomersNum(ClassRoomSave& roomSave);
    void UpOrUnlockCashier(ClassRoomSave& roomSave, int index);
    void UpOrUnlockSalesLv(ClassRoomSave& roomSave, int index);
    void AddBackupUnlockID(int id);
    bool CheckBackupUnlockID(int id);

    // ---- staff (PlayerDataMgr_Staff.cpp) ---------------------------------------------------------
    std::shared_ptr<WorkerSave> GetWorkerSave(int id);
    void AddWorker(int id, int count, int chapterId);
    void UpWorker(int id, int chapterId);
    void AdvanceWorker(int id, int chapterId);
    int GetWorkerValue(const WorkerSave& save, int index) const;
    int GetWorkerValue(int id, int index);
    int GetWorkerAllValue(const WorkerSave& save) const;
    int GetWorkerAllValue(int id);
    int GetAllWorkerValue();

    // ---- food court, toilets, vending machine, parking lot (PlayerDataMgr_Facilities.cpp) -------
    std::shared_ptr<CanteenSave> GetCanteenRoomData(int chapter) const;
    void UnlockCanteenRoom(int chapter);
    void UpCanteenLevel(int _index, int chapter);
    void UpCanteenTimeLevel(int chapter);
    void UpOrUnlockCashier_canteen(CanteenSave& roomSave, int index);
    void UpOrUnlockSalesLv_canteen(CanteenSave& roomSave, int index);
    std::shared_ptr<ToiletSave> GetWcData(int chapter) const;
    void UnlockWcSave(int chapter);
    void UpWcLevel(int _index, int chapter);
    void UpWcTimeLevel(int chapter);
    void UpOrUnlockSalesLv_Toilets(ToiletSave& roomSave, int index);
    std::shared_ptr<VendingMachineSave> GetVendingMachineData(int chapterID) const;
    void UnlocVendingMachineSave(int chapter);
    void VendingPropUpAndUnlock(int index, int chapterID);
    std::shared_ptr<ParkingSave> GetParkingLotSave(int _chapterID);
    int GetAllParkingSpaceNum_1F(int _chapterID);
    int GetAllParkingSpaceNum_2F(int _chapterID);
    int GetAllParkingSpaceNum(int _chapterID);
    void UpParkingSpace_1F(int _chapterID);
    void UpParkingSpace_2F(int _chapterID);

    // ---- purchases and reward timers (PlayerDataMgr_Store.cpp) -----------------------------------
    bool GetFreeOfAds();
    bool GetFreeOfAds_week();
    bool GetFreeOfAds_perpetual();
    void BuyFreeOfAds(StoreType _type);
    bool GetAdministrator();
    bool BuyAdministrator();
    std::vector<bool>& GetBuyGift();
    std::shared_ptr<StoreDataSave> GetStoreData();
    engine::DateTime GetLastWishTime(int chapterID);
    void SetLastWishTime(int chapterID);
    engine::DateTime GetLotteryTime();
    std::shared_ptr<LotterySave> GetLotteryDataSave();
    std::vector<int32_t>& GetLotteryHasRewardList();
    void SetLotteryTimes(int addTimes);
    void ResetLotteryTimes();
    engine::DateTime GetDailyGiftPack() const;
    engine::DateTime SetDailyGiftPack();
    int GetDailyGiftPack_adsNum() const;
    int SetDailyGiftPack_adsNum(int i);

    // ---- events, quests, cards (PlayerDataMgr_Events.cpp) ----------------------------------------
    std::shared_ptr<SpecialEventSave> GetSpecialEventSave(int chapterID);
    void ChangeSpecialEvent(int chapterID);
    void RandEventIdex(SpecialEventType _type, SpecialEventSave& _eventSave);
    // Null when the mall is missing.
    Dict<TouchAdType, std::shared_ptr<TouchAdSave>>* GetAllTouchAdSaveList(int chapterID);
    // Null when the mall is missing.
    std::vector<std::shared_ptr<SceneMonsterEvent>>* GetScenEventSave(int chapterID);
    void InitSceneEvent(int chapterID);
    std::shared_ptr<TaskDataSave> GetTaskData(int chapter);
    void GoToNextTask(int chapter);
    // Null when the mall is missing.
    Dict<int32_t, std::shared_ptr<CardData>>* GetPictorialBook(int chapter);
    std::shared_ptr<CardData> GetPictorialBook_id(int Id, int chapter);
    void AddPictorialBookCar(int id, int chapter);
    std::vector<bool>& GetCardCollectionMsgState(int chapter);
    std::shared_ptr<CardDataMsg> GetCardCollectionMsg(int chapter);

private:
    // Keeps an unreadable save beside the new one instead of overwriting it later.
    static void KeepUnreadableFile(const std::string& path);
    // Repairs a loaded graph's structural gaps (current chapter, missing records).
    void RepairLoadedGraph();

    SeenClock seen_;
    std::weak_ptr<PlayerData> seenFor_;  // the graph whose stamps started seen_
};

}  // namespace Vantor

// SaveDataMgr is created at start-up beside the gateway.
#include "player/SaveDataMgr.h"
