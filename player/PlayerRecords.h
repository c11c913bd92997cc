#pragma once
// Saved player-wide records: staff, fountain, technology skills, purchases, turntable, sound
// switches and the ranking rivals.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/Describe.h"
#include "player/Dict.h"
#include "player/SaveEnums.h"

namespace Vantor {

class WorkerSave {
public:
    int32_t id = 0;
    int32_t lv = 0;
    int32_t maxLv = 0;
    int32_t stageLv = 0;
    int32_t clipCount = 0;
    std::optional<Dict<int32_t, int32_t>> _classRoomId;
    std::vector<int32_t> skillLv;
    float _Skill1Effect = 0;
    int32_t gradeIndex = 0;
    engine::BigInteger upNeedBook;
    float SalesTime = 0;
    float SalesCD = 0;
    float SalesCob = 0;
    float cashierTime = 0;
    float cashierTimeCd = 0;
    float workCD = 0;
    bool isNew = false;
    std::vector<int32_t> valueNum;
    std::vector<float> valueFac;

    WorkerSave() = default;
    WorkerSave(int _id, int _count, int _grade);

    // _Skill1Effect x Skill1Pro of the current stage, rounded to 2 decimals (ties to even).
    float Skill1Effect() const;
    // The room of the current chapter; adds the chapter (room 0) when missing.
    int classRoomId();

    static const engine::serial::ClassDesc<WorkerSave>& Describe();
};

class FountainSave {
public:
    RoomState roomState = RoomState::_open;
    int32_t level = 0;
    engine::DateTime LastFountainTime;
    int32_t capaityJewel = 0;

    // A new fountain (reading a file still starts every field at zero).
    FountainSave() : level(1) {}

    static const engine::serial::ClassDesc<FountainSave>& Describe();
};

class TechSkillSave {
public:
    Dict<int32_t, int32_t> skillList;

    TechSkillSave() = default;
    explicit TechSkillSave(int i) { (void)i; }

    static const engine::serial::ClassDesc<TechSkillSave>& Describe();
};

// Not saved: the effect value of every unlocked technology, filled by the skill-bonus rules.
class TechSkillEff {
public:
    static std::map<TechType, float> skillEffList;
    TechSkillEff() { skillEffList.clear(); }
};

class StoreDataSave {
public:
    bool buyAdsFree = false;
    bool buyAdsFree_week = false;
    engine::DateTime buyAdsFree_weekTime;
    bool buyAdministrator = false;
    std::vector<bool> gift;
    std::vector<bool> jewel_Frist;
    engine::DateTime DoubleIncomeTime;
    int32_t DoubleIncome_Count = 0;
    bool DoubleIncome_first = false;
    float DoubleIncome_DownTime = 0;
    bool isReceive = false;
    float maxTime = 0;

    StoreDataSave() = default;
    explicit StoreDataSave(int t);

    static const engine::serial::ClassDesc<StoreDataSave>& Describe();
};

class LotterySave {
public:
    int32_t LotteryCount = 0;
    engine::DateTime LotteryTime;
    bool isReceive = false;
    std::vector<int32_t> LotteryHasRewardList;

    LotterySave() = default;
    explicit LotterySave(int i);
    // A fresh period: the full number of spins from now on.
    void Init();

    static const engine::serial::ClassDesc<LotterySave>& Describe();
};

class GameSetting {
public:
    bool isMusicOn = false;
    bool isEffectOn = false;

    GameSetting() = default;
    explicit GameSetting(int i) : isMusicOn(true), isEffectOn(true) { (void)i; }

    static const engine::serial::ClassDesc<GameSetting>& Describe();
};

class RankingRobotData {
public:
    engine::BigInteger floos;
    int32_t nameIndex = 0;

    RankingRobotData() = default;
    // Draws a new rival's score from the ranking table's weighted brackets.
    explicit RankingRobotData(int e);

    static const engine::serial::ClassDesc<RankingRobotData>& Describe();
};

}  // namespace Vantor
