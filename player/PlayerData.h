#pragma once
// The root of the player's saved graph. The graph is the save file's format: class names,
// field names, types and declared order stay as they are.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/Describe.h"
#include "player/BattleRecords.h"
#include "player/ChapterData.h"
#include "player/Dict.h"
#include "player/ModuleRequest.h"
#include "player/PlayerRecords.h"
#include "player/RankingSave.h"

namespace Vantor {

class PlayerData {
public:
    std::shared_ptr<ModuleRequest> moduleRequest;
    int32_t playerGameLanguageID = 0;
    int32_t curChapter = 0;
    std::optional<Dict<int32_t, std::shared_ptr<ChapterData>>> chapterData;
    bool IsReview = false;
    int64_t Jewel = 0;  // masked with jewelKey; use the gateway's gem operations
    int32_t jewelKey = 0;
    engine::BigInteger book;
    int32_t workerAdvExp = 0;
    std::shared_ptr<FountainSave> fountainSave;
    std::shared_ptr<LotterySave> lotterySave;
    std::shared_ptr<TechSkillSave> techSkillSave;
    bool DialogueDisplay = false;
    bool GoogleEvaluate = false;
    engine::DateTime PenQuanDataTime;
    engine::DateTime DailyGiftPack;
    int32_t DailyGiftPack_adsNum = 0;
    std::shared_ptr<GameSetting> gameSettingSave;
    std::shared_ptr<StoreDataSave> storeDataSave;
    std::optional<Dict<int32_t, std::shared_ptr<WorkerSave>>> workerSaveDic;
    Dict<int32_t, int32_t> tempWorkerId_OpenBox;
    std::optional<Dict<int32_t, bool>> gameGuideRate;
    int32_t CurGameGuide = 0;
    std::vector<int32_t> playAdsNum;
    engine::DateTime playGameDay;
    int32_t playGameTime = 0;
    std::shared_ptr<PlayerInappReviewData> playerInappReviewData;
    std::vector<int32_t> openBoxNum;
    engine::DateTime openBox1FeeTime;
    engine::DateTime openBox1NextTime;
    std::shared_ptr<BattleData> battleData;
    std::vector<std::shared_ptr<RankingRobotData>> robotList;
    std::shared_ptr<RankingSave> rankingSave;
    std::optional<std::string> MagicSchoolName;
    engine::DateTime makeFullTime;
    int32_t makeFullCount = 0;
    // Added later, last: the latest time the game has seen (the clock without its steps back;
    // see SeenClock). A save from before it reads zero, and the stamps of leaving stand in.
    engine::DateTime latestSeenTime;

    // Construction: chapter 1 and an empty rival list; Init fills a new player.
    PlayerData() : curChapter(1) {}
    // A new player's values. The gateway must already hold this graph as its data.
    void Init();
    // Adds a new mall unless it is there already.
    void AddChapter(int chapterid);

    // The mall of `chapter` or null.
    std::shared_ptr<ChapterData> Chapter(int chapter) const;
    int64_t PlainJewel() const;
    void StoreJewel(int64_t plain);  // draws a fresh mask
    void StoreJewelKeepKey(int64_t plain);

    static const engine::serial::ClassDesc<PlayerData>& Describe();
};

}  // namespace Vantor
