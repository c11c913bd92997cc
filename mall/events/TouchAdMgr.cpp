/*
 * Takes the saved offer records through the states Over, Start and inProgress. Init fetches the
 * records, loads the two scene figures and puts back what was running; after that Update counts
 * standing offers down and, about every three seconds, tests one kind for a new start. An offer
 * that lapses and one that is accepted both end in StopEvent, which returns the record to Over and
 * sets its cool-down clock to zero. The records come from the player data by plain pointer, which
 * ChangeScene drops, so methods look a record up through Record when they need it.
 */
#include "mall/events/TouchAdMgr.h"

#include "engine/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/resources/ResMgr.h"
#include "mall/events/SceneEvents.h"
#include "player/MallEventRecords.h"
#include "player/PlayerDataMgr.h"
#include "player/SaveMath.h"
#include "tables/AppConst.h"
#include "ui/IScreens.h"

namespace Vantor {

namespace {

const char* const kMainMenu = "MainMenuPanel";

TouchAdType Next(TouchAdType t) {
    switch (t) {
        case TouchAdType::T_SpeedUp: return TouchAdType::T_Investor;
        case TouchAdType::T_Investor: return TouchAdType::T_Bus;
        default: return TouchAdType::T_SpeedUp;
    }
}

std::string Kind(TouchAdType t) { return std::to_string(static_cast<int>(t)); }

// The enum's number is the row index, so the table rows must stand in enum order.
const AdsEventRight_PropertyBase& Row(TouchAdType t) {
    return AdsEventRight_DataGetter::GetDataByIndex(static_cast<int>(t), -1);
}

// The scene figure of an offer: the template's instance with its component (added when the
// template lacks it), or a bare object when there is no template.
template <class T>
T* LoadFigure(const std::string& name) {
    engine::Transform* t = ResMgr::Inst()->LoadGameobj(name);
    engine::GameObject* go = t ? t->gameObject() : engine::GameObject::Create(name);
    T* c = go->GetComponent<T>();
    return c ? c : go->AddComponent<T>();
}

}  // namespace

std::shared_ptr<TouchAdSave> TouchAdMgr::Record(TouchAdType type) const {
    if (!AdSaveDic) return nullptr;
    const auto* r = DictFind(*AdSaveDic, type);
    return r ? *r : nullptr;
}

void TouchAdMgr::Init() {
    waitUpspeed = true;
    // Both conditions are needed: if the records could not be fetched, isBegin is true while
    // AdSaveDic is null, and the retry from Update must get past this guard.
    if (AdSaveDic && isBegin) {
        engine::Log::Error("触发事件正在运行,又开启运行");
        return;
    }
    // Returning here leaves isBegin false, so Update does nothing until Init is called again after
    // the guide is over.
    if (static_cast<int>(PlayerDataMgr::Inst()->GetCurGuideRate()) < static_cast<int>(GuideStep::guideOver)) return;
    AdSaveDic = PlayerDataMgr::Inst()->GetAllTouchAdSaveList(-1);
    if (!sceneEvent_Bus) {
        sceneEvent_Bus = engine::Handle<SceneEvent_Bus>(LoadFigure<SceneEvent_Bus>("Event_Bus"));
        sceneEvent_Bus->OnInit(Record(TouchAdType::T_Bus));
    }
    if (!sceneEvent_Investor) {
        sceneEvent_Investor = engine::Handle<SceneEvent_Investor>(LoadFigure<SceneEvent_Investor>("Event_Investor"));
        sceneEvent_Investor->OnInit(Record(TouchAdType::T_Investor));
    }
    if (AdSaveDic) {
        for (auto& [type, record] : *AdSaveDic) {
            if (!record) continue;
            record->isPause = false;
            if (record->touchAdState == TouchAdState::Start) {
                // Time that passed while the game was closed counts against the offer. With an
                // EventDuration of 60, for example, 75 since StartTime ends it and 20 shows it
                // again.
                const int away = SaveMath::TimeDuration(DataTimeHelp::Now(), record->StartTime);
                if (static_cast<float>(away) >= Row(type).EventDuration) record->touchAdState = TouchAdState::Over;
                else StandAgain(type, *record);
            } else if (record->touchAdState == TouchAdState::inProgress) {
                // For the speed-up this resumes the time left; the bus and the investor are ended
                // at once through StopEvent.
                BeginDisposeIng(type);
            }
        }
    }
    isBegin = true;
    curTime = 0;
}

void TouchAdMgr::StandAgain(TouchAdType type, const TouchAdSave& record) {
    switch (type) {
        case TouchAdType::T_Investor:
            if (sceneEvent_Investor) sceneEvent_Investor->Stand();
            Served<IMainMenuPanel>::Get().StartAdEvent(Kind(type));
            break;
        case TouchAdType::T_Bus:
            // StartEvent gives a bus 1000 for the drive-in, so a value still above EventDuration
            // means that it had not parked yet.
            if (!sceneEvent_Bus) {
                Served<IMainMenuPanel>::Get().StartAdEvent(Kind(type));
            } else if (record.OverDownTime > Row(type).EventDuration) {
                sceneEvent_Bus->BeginEvent();  // it was still driving in: it parks as a new bus does
            } else {
                sceneEvent_Bus->ComeBack();
            }
            break;
        default: Served<IMainMenuPanel>::Get().StartAdEvent(Kind(type)); break;
    }
}

void TouchAdMgr::Update() {
    if (!isBegin) return;
    // Reached when Init ran without getting records. Each frame asks again, and once 3 s of failed
    // frames have added up, Init is run in full.
    if (!AdSaveDic) {
        AdSaveDic = PlayerDataMgr::Inst()->GetAllTouchAdSaveList(-1);
        if (!AdSaveDic) {
            waitInit -= engine::Time::deltaTime();
            engine::Log::Error("触发事件Update中获取失败,停止运行,3秒后重新开始");
            if (waitInit <= 0) {
                waitInit = 3;
                Init();
            }
        }
        return;
    }
    if (auto r = Record(curEvent1); r && r->touchAdState == TouchAdState::Start) WaitDispose(curEvent1);
    curEvent1 = Next(curEvent1);
    if (auto r = Record(curEvent2)) {
        const float dt = engine::Time::deltaTime();
        curTime += dt;
        // OverTime grows for every record, whatever its state. StopEvent zeroes it, which makes
        // the cool-down count from the end of an offer and not from its start.
        for (auto& [type, record] : *AdSaveDic)
            if (record) record->OverTime += dt;
        // One kind is tested per interval, so a round of the three takes a little over 9 s, and an
        // offer can come up that much later than its cool-down ran out.
        if (curTime > waitExamineTime) {
            curTime = 0;
            EventPrecond(*r);
            curEvent2 = Next(curEvent2);
        }
    }
}

void TouchAdMgr::WaitDispose(TouchAdType type) {
    auto r = Record(type);
    if (!r || r->isPause) return;
    r->OverDownTime -= engine::Time::deltaTime();
    if (r->OverDownTime > 0) return;
    StopEvent(type);
    if (type == TouchAdType::T_Investor && sceneEvent_Investor) sceneEvent_Investor->EventOver();
    if (type == TouchAdType::T_Bus && sceneEvent_Bus) sceneEvent_Bus->EventOver();
}

void TouchAdMgr::EventPrecond(TouchAdSave& record) {
    if (record.touchAdState != TouchAdState::Over) return;
    const auto& row = Row(record.touchAdType);
    // frist selects InitialCooldown until a first offer has been started, and the ad-free purchase
    // scales either value: a cool-down of 100 with a factor of 0.5 would need OverTime above 50.
    float cooldown = record.frist ? row.InitialCooldown : row.TriggerCooldown;
    if (PlayerDataMgr::Inst()->GetFreeOfAds()) cooldown *= Const_DataGetter::Data().BuyFreeAdTouchAdCDTimeCoe;
    if (record.OverTime <= cooldown) return;
    if (record.touchAdType == TouchAdType::T_Bus && !PlayerDataMgr::Inst()->GetShopRoomData_toIndex(1, -1))
        return;  // no bus before the second shop room; its first offer keeps the initial cool-down
    StartEvent(record.touchAdType);
    record.frist = false;
}

void TouchAdMgr::StartEvent(TouchAdType _Type) {
    if (_Type == TouchAdType::T_Investor) {
        if (sceneEvent_Investor)
            sceneEvent_Investor->BeginEvent();
        else
            StartEvent_SetState(_Type);
    } else if (_Type == TouchAdType::T_Bus) {
        auto r = Record(_Type);
        if (!r) return;
        r->touchAdState = TouchAdState::Start;
        r->StartTime = DataTimeHelp::Now();
        r->OverDownTime = 1000;  // room for the drive-in; parking gives the real duration
        if (sceneEvent_Bus) sceneEvent_Bus->BeginEvent();
    } else {
        StartEvent_SetState(_Type);
    }
}

void TouchAdMgr::StartEvent_SetState(TouchAdType _Type) {
    auto r = Record(_Type);
    if (!r) return;
    r->touchAdState = TouchAdState::Start;
    r->StartTime = DataTimeHelp::Now();
    r->OverDownTime = Row(_Type).EventDuration;
    r->Init();
    Served<IMainMenuPanel>::Get().StartAdEvent(Kind(_Type));
}

void TouchAdMgr::BeginDisposeIng(TouchAdType _Type) {
    auto r = Record(_Type);
    if (!r) return;
    r->touchAdState = TouchAdState::inProgress;
    Served<IMainMenuPanel>::Get().StopAdEvent(Kind(_Type));
    touchAd_prop = Row(_Type);
    switch (_Type) {
        case TouchAdType::T_Bus:
            if (sceneEvent_Bus) sceneEvent_Bus->BeginDispose();
            StopEvent(TouchAdType::T_Bus);
            break;
        case TouchAdType::T_Investor: StopEvent(TouchAdType::T_Investor); break;
        case TouchAdType::T_SpeedUp:
            // A countdown is refilled only when used up: a resumed speed-up with 40 left goes on
            // from 40. An empty RewardFactor gives 0, and the routine then ends on its first pass.
            if (r->upSpeedDownTime <= 0) r->upSpeedDownTime = touchAd_prop.RewardFactor.empty() ? 0 : touchAd_prop.RewardFactor[0];
            // One countdown at a time: a second start would count the seconds twice.
            if (speedUpRoutine_) StopCoroutine(speedUpRoutine_);
            speedUpRoutine_ = StartCoroutine(UpSpeedRoutine());
            break;
        default: break;
    }
}

// Takes 1 off upSpeedDownTime after each wait of upspeedTime: from 3 it shows 3, 2, 1 and then
// stops the offer. The bar is closed on both ways out, run down or records gone.
engine::Routine TouchAdMgr::UpSpeedRoutine() {
    Served<IMainMenuPanel>::Get().OpenUpSeedUI(true);
    for (;;) {
        auto r = Record(TouchAdType::T_SpeedUp);
        if (!r) break;
        if (r->upSpeedDownTime <= 0) {
            StopEvent(TouchAdType::T_SpeedUp);
            break;
        }
        const auto& row = Row(TouchAdType::T_SpeedUp);
        if (!row.RewardFactor.empty() && row.RewardFactor[0] != 0)
            Served<IMainMenuPanel>::Get().SetUpSpeedFilled(static_cast<int>(r->upSpeedDownTime));
        co_await engine::WaitForSeconds(upspeedTime);
        r = Record(TouchAdType::T_SpeedUp);
        if (!r) break;  // the records went with a scene change
        r->upSpeedDownTime -= 1;
    }
    Served<IMainMenuPanel>::Get().OpenUpSeedUI(false);
    speedUpRoutine_ = 0;
}

void TouchAdMgr::StopEvent(TouchAdType _Type) {
    auto r = Record(_Type);
    if (!r) return;
    r->touchAdState = TouchAdState::Over;
    r->OverTime = 0;
    if (Served<IScreens>::Get().Exists(kMainMenu)) Served<IMainMenuPanel>::Get().StopAdEvent(Kind(_Type));
}

void TouchAdMgr::PauseEvent(TouchAdType _type, bool _isPause) {
    if (auto r = Record(_type)) r->isPause = _isPause;
}

// Clearing both lets the next Init pass its guard and keeps Update idle until then.
void TouchAdMgr::ChangeScene() {
    AdSaveDic = nullptr;
    isBegin = false;
}

}  // namespace Vantor
