/*
 * Sets the starting values of new event and progress records and lists their saved fields for the
 * serializer. The constructors that take an argument may stamp a clock or consult a table; the
 * default ones do neither. Where a record has an Init, it restarts the record in place and keeps
 * some members, so a caller must set those itself when they should change. The field lists are
 * built once, on the first Describe call, and shared afterwards.
 */
#include "player/MallEventRecords.h"

#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

using engine::serial::ArrayField;
using engine::serial::Field;

// The argument is ignored and only selects this constructor over the default one, which takes no
// time stamp. The time comes from DeviceNow, whereas TouchAdSave starts from Now.
OfflineRevenueSave::OfflineRevenueSave(int o) : LastOfflineTime(SaveMath::DeviceNow()) { (void)o; }

const engine::serial::ClassDesc<OfflineRevenueSave>& OfflineRevenueSave::Describe() {
    using C = OfflineRevenueSave;
    static const engine::serial::ClassDesc<C> d("Vantor.OfflineRevenueSave", {Field("LastOfflineTime", &C::LastOfflineTime)});
    return d;
}

// A new scheduler begins in the over state with both frist flags set. Init fills in the timers;
// waitDisposeTime and startDownTime are set by neither and keep the zero from their declarations.
SpecialEventSave::SpecialEventSave(int i) {
    (void)i;
    frist = {true, true};
    eventIndex = 0;
    DisposeDownTime = 0;
    eventState = EventState::ES_Over;
    eventType = SpecialEventType::ST_Start;
    Init();
}

// Keeps eventState, eventType, eventIndex, DisposeDownTime and frist, so the timers can restart
// without losing the place in the sequence. RewardRand goes to -1 and specIndex to 1, not to 0.
void SpecialEventSave::Init() {
    RewardRand = -1;
    specNextTime = 0;
    passTime = 0;
    nextTime = 0;
    waitNextTime = 0;
    specIndex = 1;
    specTime = 0;
    gameTime = 0;
    leftTime = 0;
}

const engine::serial::ClassDesc<SpecialEventSave>& SpecialEventSave::Describe() {
    using C = SpecialEventSave;
    static const engine::serial::ClassDesc<C> d("Vantor.SpecialEventSave", {
        Field("specNextTime", &C::specNextTime),
        Field("passTime", &C::passTime),
        Field("nextTime", &C::nextTime),
        Field("waitNextTime", &C::waitNextTime),
        Field("leftTime", &C::leftTime),
        Field("eventState", &C::eventState),
        Field("eventType", &C::eventType),
        Field("eventIndex", &C::eventIndex),
        Field("DisposeDownTime", &C::DisposeDownTime),
        Field("waitDisposeTime", &C::waitDisposeTime),
        Field("startDownTime", &C::startDownTime),
        Field("RewardRand", &C::RewardRand),
        ArrayField("frist", &C::frist),
        Field("specIndex", &C::specIndex),
        Field("specTime", &C::specTime),
        Field("gameTime", &C::gameTime),
    });
    return d;
}

TouchAdSave::TouchAdSave(TouchAdType _type) {
    frist = true;
    // The enum's number serves as a row index, so TouchAdType and the table rows must stay in the
    // same order. Only a FirstFree of exactly 1 sets the flag.
    frist_use = AdsEventRight_DataGetter::GetDataByIndex(static_cast<int>(_type)).FirstFree == 1;
    touchAdType = _type;
    touchAdState = TouchAdState::Over;
    StartTime = SaveMath::Now();
    OverTime = 0;
    isPause = false;
    surplusConsumersCount = 0;
    upSpeedDownTime = 0;
    RevenuePer = -1;
    AddRevenue_f = 0;
}

// Not the same state as after construction: surplusConsumersCount and upSpeedDownTime become -1
// here but 0 there. The type, state, StartTime, OverTime and both frist flags are kept.
void TouchAdSave::Init() {
    surplusConsumersCount = -1;
    upSpeedDownTime = -1;
    RevenuePer = -1;
    AddRevenue_f = 0;
    isPause = false;
    touchTime = 0;
    nextTouchTime = 0;
    curTime = 0;
    overTime = 0;
}

const engine::serial::ClassDesc<TouchAdSave>& TouchAdSave::Describe() {
    using C = TouchAdSave;
    static const engine::serial::ClassDesc<C> d("Vantor.TouchAdSave", {
        Field("touchTime", &C::touchTime),
        Field("nextTouchTime", &C::nextTouchTime),
        Field("curTime", &C::curTime),
        Field("overTime", &C::overTime),
        Field("touchAdType", &C::touchAdType),
        Field("touchAdState", &C::touchAdState),
        Field("surplusConsumersCount", &C::surplusConsumersCount),
        Field("upSpeedDownTime", &C::upSpeedDownTime),
        Field("OverDownTime", &C::OverDownTime),
        Field("StartTime", &C::StartTime),
        Field("OverTime", &C::OverTime),
        Field("RevenuePerMin", &C::RevenuePerMin),
        Field("RevenuePer", &C::RevenuePer),
        Field("isPause", &C::isPause),
        Field("AddRevenue_f", &C::AddRevenue_f),
        Field("frist", &C::frist),
        Field("frist_use", &C::frist_use),
    });
    return d;
}

// Leaves eventState, count, isFirst, over and startDownTime alone, so a count of 3 is still 3
// after a restart.
void SceneMonsterEvent::Init() {
    monsterID = 0;
    RewardType = 0;
    posIndex = -1;
    Reward_new = -1;
    cambatCapacity = 0;
    isDeath = false;
    isShow = false;
}

// Call it once per served monster, since a second call would count the same one twice. Init lowers
// isDeath again.
void SceneMonsterEvent::IsDeath() {
    RewardType = -1;
    Reward_new = -1;
    isDeath = true;
    count += 1;
}

const engine::serial::ClassDesc<SceneMonsterEvent>& SceneMonsterEvent::Describe() {
    using C = SceneMonsterEvent;
    static const engine::serial::ClassDesc<C> d("Vantor.SceneMonsterEvent", {
        Field("eventState", &C::eventState),
        Field("monsterID", &C::monsterID),
        Field("RewardType", &C::RewardType),
        Field("Reward_new", &C::Reward_new),
        Field("posIndex", &C::posIndex),
        Field("cambatCapacity", &C::cambatCapacity),
        Field("isDeath", &C::isDeath),
        Field("isShow", &C::isShow),
        Field("count", &C::count),
        Field("isFirst", &C::isFirst),
        Field("over", &C::over),
        Field("startDownTime", &C::startDownTime),
    });
    return d;
}

EvaluationSave::EvaluationSave(int _id, int _ContentIndex, int _roleId, int roomid)
    : id(_id), ContentIndex(_ContentIndex), roleId(_roleId), roomId(roomid) {
    // The verdict is fixed here: emoticons 1 and 6 make a good review, 2 for instance does not. It
    // is saved with the record, so a later table change does not alter old reviews.
    const int emo = BubbleSystem_DataGetter::GetDataByID(_id).RelatedEmoticon;
    goodReview = emo == 1 || emo == 6;
}

const engine::serial::ClassDesc<EvaluationSave>& EvaluationSave::Describe() {
    using C = EvaluationSave;
    static const engine::serial::ClassDesc<C> d("Vantor.EvaluationSave", {
        Field("id", &C::id),
        Field("ContentIndex", &C::ContentIndex),
        Field("roleId", &C::roleId),
        Field("goodReview", &C::goodReview),
        Field("roomId", &C::roomId),
    });
    return d;
}

// A new flow starts with curAddSpeedId at -1, while a default-constructed one holds 0 there.
CustomerFlowSave::CustomerFlowSave(int i) : lv(1), curAddSpeedId(-1), downTime(0) { (void)i; }

const engine::serial::ClassDesc<CustomerFlowSave>& CustomerFlowSave::Describe() {
    using C = CustomerFlowSave;
    static const engine::serial::ClassDesc<C> d("Vantor.CustomerFlowSave", {
        Field("lv", &C::lv),
        Field("curAddSpeedId", &C::curAddSpeedId),
        Field("downTime", &C::downTime),
    });
    return d;
}

TaskDataSave::TaskDataSave(int _id) { Init(_id); }

// Progress restarts even when the id stays the same, so calling this on the running quest drops
// what was completed.
void TaskDataSave::Init(int _id) {
    (void)Quest_DataGetter::GetDataByID(_id);  // a missing quest is logged by the lookup
    id = _id;
    completionNum = 0;
    state = 0;
}

// Looked up on each call and not saved, so the category follows the table if a quest row changes.
int TaskDataSave::taskTypeId() const { return Quest_DataGetter::GetDataByID(id).CategoryID; }

const engine::serial::ClassDesc<TaskDataSave>& TaskDataSave::Describe() {
    using C = TaskDataSave;
    static const engine::serial::ClassDesc<C> d("Vantor.TaskDataSave", {
        Field("id", &C::id),
        Field("state", &C::state),
        Field("completionNum", &C::completionNum),
        Field("taskTime", &C::taskTime),
    });
    return d;
}

// Four flags, all false.
CardDataMsg::CardDataMsg(int i) : receiveProg(4, false) { (void)i; }

const engine::serial::ClassDesc<CardDataMsg>& CardDataMsg::Describe() {
    using C = CardDataMsg;
    static const engine::serial::ClassDesc<C> d("Vantor.CardDataMsg", {ArrayField("receiveProg", &C::receiveProg)});
    return d;
}

const engine::serial::ClassDesc<CardData>& CardData::Describe() {
    using C = CardData;
    static const engine::serial::ClassDesc<C> d("Vantor.CardData", {
        Field("ID", &C::ID),
        Field("award", &C::award),
    });
    return d;
}

}  // namespace Vantor
