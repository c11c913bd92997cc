// The saved state of a mall's timed events, quest chain and card book: the special event's
// type cycle, tap-advert records, monster events, quests and cards.
#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Random.h"
#include "mall/IMallScene.h"
#include "ui/IScreens.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AllTables.h"

namespace Vantor {

namespace {

// A random integer whose `included` end can be drawn and whose `excluded` end cannot, in either
// order of the two ends (equal ends give that value).
int RangeIncludedExcluded(int included, int excluded) {
    // Equal ends are handled apart because they leave no half-open range to draw from.
    if (included == excluded) return included;
    if (included < excluded) return engine::Random::Range(included, excluded);
    // When the included end is the higher one, the draw is shifted up by one. For included 10 and
    // excluded 5 the span is 5, Range gives 0 to 4, and adding 5 + 1 yields 6 to 10.
    const int64_t span = static_cast<int64_t>(included) - excluded;  // values excluded+1 .. included
    // A span wider than int cannot be passed to Range, so the included end is returned as a valid
    // value without a draw.
    if (span > INT32_MAX) return included;
    return static_cast<int>(excluded + 1 + engine::Random::Range(0, static_cast<int>(span)));
}

// Returns the scene's own list by reference, so an id pushed here is seen by the scene.
std::vector<int>& UnlockCardIds() {
    return Served<IMallScene>::Get().unlockCardId();
}

}  // namespace

// ---- special event -------------------------------------------------------------------------------

std::shared_ptr<SpecialEventSave> PlayerDataMgr::GetSpecialEventSave(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) {
        engine::Log::Error("为获取事件信息");
        return nullptr;
    }
    // The record is created on first use and kept in the mall, so changes made through the
    // returned pointer reach the save.
    if (!mall->specialEventSave) mall->specialEventSave = std::make_shared<SpecialEventSave>(0);
    return mall->specialEventSave;
}

// Moves the mall to its next event. The type must be stored first, since RandEventIdex picks the
// index and the wait time from it; the main menu is told last, when the record is complete.
void PlayerDataMgr::ChangeSpecialEvent(int chapterID) {
    auto save = GetSpecialEventSave(chapterID);
    if (!save) return;
    // ST_Start -> ST_Event2 -> ST_Event1 -> ST_Event2 -> ...
    int next = static_cast<int>(save->eventType) + 1;
    // Values run 0, 1, 2, then 1 again: from 2 the next would be 3, which is turned into 1. So 0
    // occurs only as the starting state. The test for a negative value brings a bad saved number
    // back into the cycle.
    if (next >= 3 || next < 0) next = 1;
    save->eventType = static_cast<SpecialEventType>(next);
    RandEventIdex(save->eventType, *save);
    save->Init();
    Served<IMainMenuPanel>::Get().BeginSpecialEvent(false);
}

// Fills in the index and the wait time for a type but does not store the type itself; the caller
// does that.
void PlayerDataMgr::RandEventIdex(SpecialEventType _type, SpecialEventSave& _eventSave) {
    int durationRow = 0;
    if (_type == SpecialEventType::ST_Event2) {
        // Only ST_Event2 has several variants, one per row of AdsEventLeft2. The upper end of
        // Range is excluded, so the row count itself can be passed and the last index drawn is one
        // less.
        _eventSave.eventIndex = engine::Random::Range(0, AdsEventLeft2_DataGetter::GetArrayLenth());
        durationRow = 1;
    } else {
        _eventSave.eventIndex = 0;
    }
    _eventSave.waitDisposeTime = static_cast<float>(AdsEventLeft_DataGetter::GetDataByIndex(durationRow).EventDuration);
}

// ---- tap adverts and monsters ------------------------------------------------------------------------

Dict<TouchAdType, std::shared_ptr<TouchAdSave>>* PlayerDataMgr::GetAllTouchAdSaveList(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) {
        engine::Log::Error("未找到点触广告:" + std::to_string(chapterID));
        return nullptr;
    }
    if (!mall->touchAdSave) mall->touchAdSave = Dict<TouchAdType, std::shared_ptr<TouchAdSave>>{};
    // After this loop all three kinds have a record that is not null. A missing kind is appended,
    // an empty entry is filled, and an existing record is left alone.
    for (TouchAdType t : {TouchAdType::T_SpeedUp, TouchAdType::T_Investor, TouchAdType::T_Bus}) {
        // Looked up afresh in each round, because an append in an earlier round may have moved the
        // entries.
        auto* record = DictFind(*mall->touchAdSave, t);
        if (!record)
            mall->touchAdSave->emplace_back(t, std::make_shared<TouchAdSave>(t));
        else if (!*record)
            *record = std::make_shared<TouchAdSave>(t);
    }
    // Points into the mall's own dictionary, so changes through it are changes to the save.
    return &*mall->touchAdSave;
}

std::vector<std::shared_ptr<SceneMonsterEvent>>* PlayerDataMgr::GetScenEventSave(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) return nullptr;
    // A list shorter than six entries is rebuilt from scratch, not topped up, so callers can count
    // on indexes 0 to 5.
    if (mall->monsterEventList.size() <= 5) InitSceneEvent(chapterID);
    return &mall->monsterEventList;
}

// Drops whatever the list held and builds monsters 1 to 6 in order, so that monster id n sits at
// index n - 1. Only the second is given a state, a power and a reward here.
void PlayerDataMgr::InitSceneEvent(int chapterID) {
    auto mall = GetChapterData(chapterID);
    if (!mall) return;
    auto& list = mall->monsterEventList;
    list.clear();
    for (int id = 1; id <= 6; ++id) {
        auto e = std::make_shared<SceneMonsterEvent>();
        e->monsterID = id;
        e->isFirst = false;
        e->isShow = true;
        list.push_back(std::move(e));
    }
    // The first row of the table supplies all the figures for the second monster.
    const auto& tier = SuperCustomer1_DataGetter::GetDataByIndex(0);
    SceneMonsterEvent& second = *list[1];
    second.eventState = EventState_Monster::ES_prepare;
    second.RewardType = tier.RewardTypeFlag;
    // The random part can equal FloatUpperBound but not FloatLowerBound. The sum is made in 64
    // bits and then clamped, since two large table values could overflow an int.
    const int64_t power = static_cast<int64_t>(tier.MinCombatReq) + RangeIncludedExcluded(tier.FloatUpperBound, tier.FloatLowerBound);
    second.cambatCapacity = static_cast<int32_t>(std::clamp<int64_t>(power, INT32_MIN, INT32_MAX));
    // Type 1 scales with progress: the mall revenue per minute times RewardValue, so 200 a minute
    // with a value of 5 gives 1000. For other types RewardValue is itself the reward, turned into
    // an integer.
    if (tier.RewardTypeFlag == 1) {
        second.Reward_new = SaveMath::Multiplication(GetShoppingMallRevenue(-1), tier.RewardValue);
    } else {
        second.Reward_new = SaveMath::SaturatedInt(tier.RewardValue);
    }
}

// ---- quests ---------------------------------------------------------------------------------------------

std::shared_ptr<TaskDataSave> PlayerDataMgr::GetTaskData(int chapter) {
    auto mall = GetChapterData(chapter);
    if (!mall) return nullptr;
    // A mall without a quest record starts the chain at quest 1.
    if (!mall->taskSave) mall->taskSave = std::make_shared<TaskDataSave>(1);
    return mall->taskSave;
}

// Moves the chain on by one quest. With 40 rows, quest 39 is followed by Init(40), while quest 40
// gives 41, which is past the table and ends the chain.
void PlayerDataMgr::GoToNextTask(int chapter) {
    auto task = GetTaskData(chapter);
    if (!task) return;
    const int next = task->id + 1;
    // Quest ids run from 1 to the row count, so the chain ends only after the last row.
    if (next > Quest_DataGetter::GetArrayLenth()) {
        // The finished chain keeps an id one past the last row and bypasses Init, which is used
        // only for ids that have a row.
        task->id = next;
        task->completionNum = 0;
        task->state = 3;  // E_Over
        return;
    }
    task->Init(next);
}

// ---- cards ---------------------------------------------------------------------------------------------

Dict<int32_t, std::shared_ptr<CardData>>* PlayerDataMgr::GetPictorialBook(int chapter) {
    auto mall = GetChapterData(chapter);
    return mall ? &mall->CardDataDic : nullptr;
}

std::shared_ptr<CardData> PlayerDataMgr::GetPictorialBook_id(int Id, int chapter) {
    auto* book = GetPictorialBook(chapter);
    if (!book) return nullptr;
    // The card may be missing from the book or stored as null; both reach the caller as null, as
    // does a missing mall.
    const auto* card = DictFind(*book, Id);
    return card ? *card : nullptr;
}

// Puts a card in the book once. A card already there returns at once and so is not announced a
// second time.
void PlayerDataMgr::AddPictorialBookCar(int id, int chapter) {
    auto* book = GetPictorialBook(chapter);
    if (!book || DictContains(*book, id)) return;
    DictSet(*book, id, std::make_shared<CardData>(id));
    auto& unlocked = UnlockCardIds();
    // The book and the scene's list are separate, so the id is searched for here as well;
    // otherwise it could be queued twice.
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) return;
    unlocked.push_back(id);
    // The panel opens only when the list was empty before. Ids added while others are waiting just
    // join the list.
    if (unlocked.size() == 1) Served<IScreens>::Get().ShowUI("UnlockCustomerPanel");
}

std::vector<bool>& PlayerDataMgr::GetCardCollectionMsgState(int chapter) {
    // The method returns a reference, so a missing mall needs a real object to refer to. It is
    // reset to four false values on each failed lookup, so nothing a caller wrote into it carries
    // over.
    static std::vector<bool> none;
    auto mall = GetChapterData(chapter);
    if (!mall || !mall->cardDataMsg) {
        engine::Log::Error("未找到巫师信息");
        none.assign(4, false);
        return none;
    }
    return mall->cardDataMsg->receiveProg;
}

std::shared_ptr<CardDataMsg> PlayerDataMgr::GetCardCollectionMsg(int chapter) {
    auto mall = GetChapterData(chapter);
    // Unlike the quest and event getters, this one does not create a missing record, so callers
    // must expect null.
    return mall ? mall->cardDataMsg : nullptr;
}

}  // namespace Vantor
