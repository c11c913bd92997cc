/*
 * Declares plain records with public members whose starting values depend on how they are built. A
 * default-constructed record holds neutral values, except SceneMonsterEvent, which runs its Init;
 * the constructors with arguments prepare a record for a new mall, quest, review or card. The
 * static Describe of each class names the members to save, so a newly added member needs an entry
 * there too.
 */
#pragma once
// Saved records of a mall's events and progress: the offline stamp, the special-event
// scheduler, tap-advert and monster events, customer reviews, customer flow, the current
// quest and the picture-book cards.
#include <cstdint>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/serial/Describe.h"
#include "player/SaveEnums.h"

namespace Vantor {

class OfflineRevenueSave {
public:
    engine::DateTime LastOfflineTime;

    OfflineRevenueSave() = default;
    explicit OfflineRevenueSave(int o);

    static const engine::serial::ClassDesc<OfflineRevenueSave>& Describe();
};

class SpecialEventSave {
public:
    int32_t specNextTime = 0;
    int32_t passTime = 0;
    int32_t nextTime = 0;
    int32_t waitNextTime = 0;
    float leftTime = 0;
    EventState eventState = EventState::ES_Start;
    SpecialEventType eventType = SpecialEventType::ST_Start;
    int32_t eventIndex = 0;
    float DisposeDownTime = 0;
    float waitDisposeTime = 0;
    float startDownTime = 0;
    engine::BigInteger RewardRand;
    // Empty after default construction; the int constructor puts two true entries in it.
    std::vector<bool> frist;
    int32_t specIndex = 0;
    float specTime = 0;
    int64_t gameTime = 0;

    SpecialEventSave() = default;
    explicit SpecialEventSave(int i);
    void Init();

    static const engine::serial::ClassDesc<SpecialEventSave>& Describe();
};

class TouchAdSave {
public:
    int32_t touchTime = 0;
    float nextTouchTime = 0;
    int32_t curTime = 0;
    // A separate member from OverTime, differing only in case: Init clears this one and leaves the
    // other.
    int32_t overTime = 0;
    TouchAdType touchAdType = TouchAdType::T_SpeedUp;
    TouchAdState touchAdState = TouchAdState::Start;
    int32_t surplusConsumersCount = 0;
    float upSpeedDownTime = 0;
    float OverDownTime = 0;
    engine::DateTime StartTime;
    float OverTime = 0;
    int64_t RevenuePerMin = 0;
    // Both the constructor with a type and Init set this to -1, so code using it as an amount must
    // expect a negative value.
    engine::BigInteger RevenuePer;
    bool isPause = false;
    float AddRevenue_f = 0;
    bool frist = false;
    bool frist_use = false;

    TouchAdSave() = default;
    explicit TouchAdSave(TouchAdType _type);
    void Init();

    static const engine::serial::ClassDesc<TouchAdSave>& Describe();
};

class SceneMonsterEvent {
public:
    EventState_Monster eventState = EventState_Monster::ES_Start;
    int32_t monsterID = 0;
    int32_t RewardType = 0;
    engine::BigInteger Reward_new;
    // Init sets -1, so check it before using it as an index.
    int32_t posIndex = 0;
    int32_t cambatCapacity = 0;
    bool isDeath = false;
    bool isShow = false;
    // Grows by one with each IsDeath and is not cleared by Init.
    int32_t count = 0;
    bool isFirst = false;
    bool over = false;
    float startDownTime = 0;

    // A new event (reading a file still starts every field at zero).
    SceneMonsterEvent() { Init(); }
    void Init();
    // The monster was served: the reward is spent and the service counted.
    void IsDeath();

    static const engine::serial::ClassDesc<SceneMonsterEvent>& Describe();
};

class EvaluationSave {
public:
    int32_t id = 0;
    int32_t ContentIndex = 0;
    int32_t roleId = 0;
    // Derived from the table once, in the constructor with arguments, and stored from then on.
    bool goodReview = false;
    int32_t roomId = 0;

    EvaluationSave() = default;
    EvaluationSave(int _id, int _ContentIndex, int _roleId, int roomid);

    static const engine::serial::ClassDesc<EvaluationSave>& Describe();
};

class CustomerFlowSave {
public:
    int32_t lv = 0;
    int32_t curAddSpeedId = 0;
    float downTime = 0;

    CustomerFlowSave() = default;
    explicit CustomerFlowSave(int i);

    static const engine::serial::ClassDesc<CustomerFlowSave>& Describe();
};

class TaskDataSave {
public:
    // Key of the quest row; taskTypeId finds the category through it, which is why the category is
    // not a member.
    int32_t id = 0;
    int32_t state = 0;
    engine::BigInteger completionNum;
    float taskTime = 0;

    TaskDataSave() = default;
    explicit TaskDataSave(int _id);
    // Moves to quest `_id` (taskTime is kept).
    void Init(int _id);
    // CategoryID of the quest row.
    int taskTypeId() const;

    static const engine::serial::ClassDesc<TaskDataSave>& Describe();
};

class CardDataMsg {
public:
    // Holds four entries after the int constructor and none after the default one, so check the
    // size before indexing.
    std::vector<bool> receiveProg;

    CardDataMsg() = default;
    explicit CardDataMsg(int i);

    static const engine::serial::ClassDesc<CardDataMsg>& Describe();
};

class CardData {
public:
    int32_t ID = 0;
    // Stays false when the record is built from an id.
    bool award = false;

    CardData() = default;
    explicit CardData(int id) : ID(id) {}

    static const engine::serial::ClassDesc<CardData>& Describe();
};

}  // namespace Vantor
