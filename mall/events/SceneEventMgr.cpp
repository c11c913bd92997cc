/*
 * Runs the monster events as a state machine over the saved records. ComputeEventID arms a record
 * with a tier, a reward and a countdown (ES_prepare), Update and StartEvent count it down,
 * CreateMonster puts the monster in the scene (ES_Show), and EventOver turns it into a customer
 * (ES_Start) and arms the next. Init must come first, since it fetches the records and builds the
 * monsters; Update idles until OnStart sets begin. Type n sits at index n - 1 in the records,
 * Monster and MonsterIDList alike.
 */
#include "mall/events/SceneEventMgr.h"

#include "player/SaveMath.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/resources/ResMgr.h"
#include "player/ChapterData.h"
#include "player/MallEventRecords.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"

namespace Vantor {

namespace {
constexpr int kMonsterTypes = 6;
constexpr float kRetrySeconds = 30;
// Each record is visited every sixth frame, so its countdown takes six frames' time per visit.
constexpr float kVisitFrames = 6;

PlayerDataMgr* Mgr() { return PlayerDataMgr::Inst(); }
}  // namespace

SceneEventMgr::SceneEventMgr() { SetFrameHooks(true, false, false); }

void SceneEventMgr::Awake() {
}

void SceneEventMgr::OnDestroy() {}

// With two chapters in the save, chapter 2 is the newest (2 <= 2) and chapter 1 is not. A player
// without chapter data counts as being in the newest.
bool SceneEventMgr::IsNewestMall() const {
    PlayerDataMgr* mgr = Mgr();
    if (!mgr->data || !mgr->data->chapterData) return true;
    return static_cast<int>(mgr->data->chapterData->size()) <= mgr->GetGameChaperId();
}

MonsterEventItem* SceneEventMgr::Item(int monsterID) const {
    if (monsterID < 1 || static_cast<size_t>(monsterID) > MonsterIDList.size()) return nullptr;
    return MonsterIDList[static_cast<size_t>(monsterID - 1)].get();
}

void SceneEventMgr::Init() {
    // The types still open to the draw. ComputeEventID removes those without a fitting tier, and
    // they stay out until Init runs again.
    randMonsterProperIndex = {1, 2, 3, 4, 5, 6};
    eventSave = Mgr()->GetScenEventSave(-1);
    monsterBase_proper = SuperCustomerBase_DataGetter::GetArray(-1);
    monsterCreatePos_1.clear();
    // Children without a MonsterEventItem are taken as spawn points. This has to happen before the
    // monsters are parented here further down; on a later Init the component tells old monsters
    // apart from points.
    for (size_t i = 0; i < transform()->childCount(); ++i) {
        engine::Transform* child = transform()->GetChild(i);
        if (!child->gameObject()->GetComponent<MonsterEventItem>()) monsterCreatePos_1.emplace_back(child);
    }
    Monster.clear();
    MonsterIDList.clear();
    for (size_t i = 0; i < monsterBase_proper.size(); ++i) {
        engine::Transform* t = ResMgr::Inst()->LoadGameobj("Monster_Basic");
        if (!t) {
            // Empty placeholders keep the following monsters at index type - 1 when a template
            // fails to load.
            Monster.emplace_back();
            MonsterIDList.emplace_back();
            continue;
        }
        MonsterEventItem* item = t->gameObject()->GetComponent<MonsterEventItem>();
        if (!item) item = t->gameObject()->AddComponent<MonsterEventItem>();
        Monster.emplace_back(t->gameObject());
        MonsterIDList.emplace_back(item);
        item->OnInit(static_cast<int>(i) + 1);
    }
    for (auto& m : Monster) {
        if (!m) continue;
        m->SetActive(false);
        m->transform()->SetParent(transform());
    }
    // Chapter 1 holds the events back until enough shop rooms are in the save; the other chapters
    // begin at once.
    if (Mgr()->GetGameChaperId() == 1) {
        if (static_cast<int>(Mgr()->GetAllShopRoomData(-1).size()) >= Const_DataGetter::Data().unlockMonsterEventRoomId)
            OnStart();
    } else {
        OnStart();
    }
}

void SceneEventMgr::OnStart() {
    begin = true;
    for (auto& p : monsterCreatePos_1) p.isCan = true;
    if (!eventSave) {
        engine::Log::Error("创建场景事件失败");
    } else {
        // Brings back a monster that was standing when the save was made. One still flagged
        // isFirst is left to RecMonsterRender.
        for (const auto& e : *eventSave)
            if (e && e->isShow && !e->isFirst && e->eventState == EventState_Monster::ES_Show) CreateMonster(e);
    }
    // In a mall that is no longer the newest the records are closed: Update starts records in
    // ES_prepare and passes over ES_Over.
    if (!IsNewestMall() && eventSave) {
        for (const auto& e : *eventSave) {
            if (!e) continue;
            e->isShow = false;
            e->eventState = EventState_Monster::ES_Over;
        }
    }
}

void SceneEventMgr::Update() {
    if (!begin) return;
    if (!eventSave) {
        eventSave = Mgr()->GetScenEventSave(-1);
        return;
    }
    if (eventSave->empty()) return;
    // Moves on by one record per frame and wraps at the end: with six records, 5 is followed by 0.
    index = index + 1 >= static_cast<int>(eventSave->size()) ? 0 : index + 1;
    const auto& record = (*eventSave)[static_cast<size_t>(index)];
    if (record && record->eventState == EventState_Monster::ES_prepare) StartEvent(record);
}

void SceneEventMgr::StartEvent(const std::shared_ptr<SceneMonsterEvent>& Cambatevent) {
    // At 0.02 s per frame a visit takes off 0.12 s, so 30 s last 250 visits, or 1500 frames with
    // six records.
    Cambatevent->startDownTime -= kVisitFrames * engine::Time::deltaTime();
    if (Cambatevent->startDownTime > 0) return;
    const int chapter = Mgr()->GetGameChaperId();
    // Chapter 1 needs card 1001 in the book, chapter 2 the card numbered 2000 above the type, such
    // as 2003 for type 3. Until it is there the record tries again every 30 s.
    const bool missingCard = (chapter == 1 && !Mgr()->GetPictorialBook_id(1001, -1)) ||
                             (chapter == 2 && !Mgr()->GetPictorialBook_id(Cambatevent->monsterID + 2000, -1));
    if (missingCard) {
        Cambatevent->startDownTime = kRetrySeconds;
        return;
    }
    // No reward type means no tier has been given yet, so the record is armed instead of shown.
    // The draw may arm a different record.
    if (Cambatevent->RewardType <= 0) {
        ComputeEventID(Cambatevent);
        return;
    }
    for (const auto& e : *eventSave) {
        if (e && e->eventState == EventState_Monster::ES_Show) {
            Cambatevent->startDownTime = kRetrySeconds;  // one monster stands at a time
            return;
        }
    }
    CreateMonster(Cambatevent);
}

void SceneEventMgr::CreateMonster(const std::shared_ptr<SceneMonsterEvent>& Cambatevent) {
    for (auto& p : monsterCreatePos_1) p.isCan = true;
    // Set ahead of the placing, so StartEvent holds the other records back from here on.
    Cambatevent->eventState = EventState_Monster::ES_Show;
    const int slot = Cambatevent->monsterID - 1;
    engine::GameObject* monster =
        slot >= 0 && static_cast<size_t>(slot) < Monster.size() ? Monster[static_cast<size_t>(slot)].get() : nullptr;
    if (monster)
        monster->SetActive(true);
    else
        engine::Log::Error("模型未实例化:" + std::to_string(slot));
    MonsterEventItem* item = Item(Cambatevent->monsterID);
    const int chapter = Mgr()->GetGameChaperId();
    if (chapter >= 1 && chapter <= 3) {
        if (Cambatevent->posIndex < 0 || static_cast<size_t>(Cambatevent->posIndex) >= monsterCreatePos_1.size()) {
            // A saved point this scene does not have is drawn again.
            const int p = RandPosIndex();
            if (p >= 0) {
                monsterCreatePos_1[static_cast<size_t>(p)].isCan = false;
                // Kept in the record because BeginShoping chooses the walk to the door by this
                // index.
                Cambatevent->posIndex = p;
            }
        }
        const int p = Cambatevent->posIndex;
        if (p >= 0 && static_cast<size_t>(p) < monsterCreatePos_1.size()) {
            monsterCreatePos_1[static_cast<size_t>(p)].isCan = false;
            if (monster && monsterCreatePos_1[static_cast<size_t>(p)].pos)
                monster->transform()->setPosition(monsterCreatePos_1[static_cast<size_t>(p)].pos->position());
        } else {
            engine::Log::Error("场景没有怪物出生点");
        }
        if (item) item->Init(Cambatevent);
    }
    // The power has to be stored before RenderHeadUI, which compares the staff's value with it.
    if (item) {
        item->cambatPower = Cambatevent->cambatCapacity;
        item->RenderHeadUI();
    }
}

// Draws a type at random and arms that type's record, which need not be the one passed in. Returns
// the index of the armed record (type - 1), 0 without arming in a mall that is not the newest, and
// -1 when the record is missing or no tier fits.
int SceneEventMgr::ComputeEventID(const std::shared_ptr<SceneMonsterEvent>& Cambatevent) {
    // Every pass either arms a record or removes one type, so seven passes are always enough;
    // past that, no tier of any type (the fallback type 6 included) fits the staff's power.
    for (int pass = 0; pass <= kMonsterTypes; ++pass) {
        if (!IsNewestMall()) {
            Cambatevent->RewardType = 0;
            Cambatevent->isDeath = false;
            Cambatevent->isShow = false;
            return 0;
        }
        const int D = Mgr()->GetAllWorkerValue();
        // Once the list is used up, type 6 is tried a last time.
        const bool fallback = randMonsterProperIndex.empty();
        const int type = fallback ? kMonsterTypes
                                  : randMonsterProperIndex[static_cast<size_t>(
                                        engine::Random::Range(0, static_cast<int>(randMonsterProperIndex.size())))];
        const auto tiers = MonsterTiers(type);
        const MonsterTier* tier = nullptr;
        for (const auto& t : tiers) {
            // Types 1 to 5 take the first row whose requirement is at least the staff's power,
            // type 6 the first row at or below it. With rows 100, 300 and 900 and a power of 250,
            // the former take 300 and type 6 takes 100.
            if (type == kMonsterTypes ? t.MinCombatReq <= D : t.MinCombatReq >= D) {
                tier = &t;
                break;
            }
        }
        if (!tier) {
            if (fallback) break;
            // The type was drawn from this list, since the fallback has already left the loop, so
            // find cannot miss.
            randMonsterProperIndex.erase(std::find(randMonsterProperIndex.begin(), randMonsterProperIndex.end(), type));
            continue;
        }
        if (!eventSave || static_cast<size_t>(type) > eventSave->size() || !(*eventSave)[static_cast<size_t>(type - 1)]) {
            engine::Log::Error("怪物事件记录缺失:" + std::to_string(type));
            return -1;
        }
        const auto& armed = (*eventSave)[static_cast<size_t>(type - 1)];
        armed->RewardType = tier->RewardTypeFlag;
        // Either order of the bounds is accepted: the range runs from the smaller (included) to the larger (excluded).
        const int lo = std::min(tier->FloatLowerBound, tier->FloatUpperBound);
        const int hi = std::max(tier->FloatLowerBound, tier->FloatUpperBound);
        // With a power of 250 and bounds of -10 and 20, the monster's power lies between 240 and
        // 269.
        armed->cambatCapacity = D + engine::Random::Range(lo, hi);
        // Flag 1 scales the reward with the mall's revenue, without buffs; other flags take the
        // table value as a plain amount, clamped to the int range.
        if (tier->RewardTypeFlag == 1)
            armed->Reward_new = GlobalMethod::Multiplication(Mgr()->GetShoppingMallRevenue_NotBuff(-1), tier->RewardValue);
        else
            armed->Reward_new = engine::BigInteger(static_cast<long>(SaveMath::SaturatedInt(tier->RewardValue)));
        // These flags must be cleared before armed->isShow is set: when the draw hits the same
        // record, the reverse order would leave it hidden.
        Cambatevent->isDeath = false;
        Cambatevent->isShow = false;
        armed->eventState = EventState_Monster::ES_prepare;
        const size_t baseRow = static_cast<size_t>(type - 1);
        armed->startDownTime = baseRow < monsterBase_proper.size()
                                   ? monsterBase_proper[baseRow].EventTriggerCD
                                   : SuperCustomerBase_DataGetter::GetDataByIndex(type - 1, -1).EventTriggerCD;
        armed->isShow = true;
        // A record that was only waiting to arm another goes idle, or each visit would arm
        // again and restart the armed record's countdown.
        if (armed != Cambatevent && Cambatevent->eventState == EventState_Monster::ES_prepare &&
            Cambatevent->RewardType <= 0)
            Cambatevent->eventState = EventState_Monster::ES_Start;
        return type - 1;
    }
    engine::Log::Error("怪物事件无法布置：没有适合当前战力的档位");
    Cambatevent->RewardType = 0;
    Cambatevent->isShow = false;
    // The record waits and tries again later (the staff may have grown), not every sixth frame;
    // a served monster's record waits too, or the events would end for good in this mall.
    Cambatevent->eventState = EventState_Monster::ES_prepare;
    Cambatevent->startDownTime = kRetrySeconds;
    return -1;
}

void SceneEventMgr::EventOver(int deathID) {
    if (!eventSave || deathID < 1 || static_cast<size_t>(deathID) > eventSave->size()) {
        engine::Log::Error("怪物事件结束的类型无效:" + std::to_string(deathID));
        return;
    }
    // Comes before the new draw, because BeginShoping reads the power and the spawn point from the
    // record, and ComputeEventID can draw the same type and overwrite its power.
    if (MonsterEventItem* item = Item(deathID)) item->BeginShoping();
    if (static_cast<size_t>(deathID) <= Monster.size())
        if (engine::GameObject* m = Monster[static_cast<size_t>(deathID - 1)].get()) m->SetActive(false);
    const auto record = (*eventSave)[static_cast<size_t>(deathID - 1)];
    if (!record) return;
    // The record is idle unless ComputeEventID sets it back to ES_prepare, by drawing the same
    // type again or by finding no tier.
    record->eventState = EventState_Monster::ES_Start;
    record->IsDeath();
    ComputeEventID(record);
}

void SceneEventMgr::RecMonsterCambatPower() { CheckCombatPower(); }

void SceneEventMgr::CheckCombatPower() { RefreshMonsterHeadUI(); }

void SceneEventMgr::RefreshMonsterHeadUI() {
    for (auto& h : MonsterIDList)
        if (MonsterEventItem* item = h.get()) item->CheckCombatPower();
}

void SceneEventMgr::RecMonsterRender() {
    PlayerDataMgr* mgr = Mgr();
    // Without a record of the first chapter the count is taken as 10, which passes the test below.
    const size_t firstMallRooms = mgr->GetChapterData(1) ? mgr->GetAllShopRoomData(1).size() : 10;
    if (firstMallRooms > 3 && mgr->GetGameChaperId() > 0 && eventSave) {
        const int power = mgr->GetAllWorkerValue();
        for (const auto& e : *eventSave) {
            // A record flagged isFirst waits here until the staff's power reaches its capacity.
            // The flag is cleared before the monster is created, so this happens once per record,
            // and OnStart can restore the monster afterwards.
            if (e && e->isShow && e->isFirst && e->cambatCapacity <= power) {
                e->isFirst = false;
                CreateMonster(e);
            }
        }
    }
    RefreshMonsterHeadUI();
}

int SceneEventMgr::RandPosIndex() {
    // -1 tells CreateMonster that the scene has no spawn point; otherwise the upper bound is
    // excluded, so six points give 0 to 5.
    if (monsterCreatePos_1.empty()) return -1;
    return engine::Random::Range(0, static_cast<int>(monsterCreatePos_1.size()));
}

void SceneEventMgr::ChangeScene() {
    // Drops the old mall's records and stops Update; Init fetches the next mall's records, and
    // OnStart sets begin again.
    eventSave = nullptr;
    begin = false;
}

}  // namespace Vantor
