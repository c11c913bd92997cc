/*
 * Turns a repaired save into a running mall in one synchronous pass. Awake calls SetUp, which
 * reads the chapter number after the save check, loads the objects named after it, initialises the
 * managers one after another and calls SceneManager_sceneLoaded midway for the tutorial or the
 * opening camera. SetUp also keeps the store record in storeSave, whose double-income time Update
 * then runs down. Other code reaches the component through the static handle and through
 * IChapterSceneState, both set before the first step is logged.
 */
#include "mall/scene/ChapterSceneColl.h"

#include "agents/IAgentScene.h"
#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/Time.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/helpers/StringNameMgr.h"
#include "framework/resources/ResMgr.h"
#include "mall/IMallManagers.h"
#include "mall/events/RoomCashierGoldUIMgr.h"
#include "mall/events/SceneEventMgr.h"
#include "mall/events/SpecialEventMgr.h"
#include "mall/events/TaskManager.h"
#include "mall/events/TouchAdMgr.h"
#include "mall/paths/RoadPathMgr.h"
#include "mall/rooms/UpRoomUICamera.h"
#include "mall/scene/CheckPlayerDataMgr.h"
#include "mall/scene/WordUIMgr.h"
#include "mall/IMallScene.h"
#include "player/GuideProgress.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/PlayerRecords.h"
#include "player/RankingSave.h"
#include "player/SaveDataMgr.h"
#include "services/StoreSDkMgr.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"

using Vantor::PlayerDataMgr;

// Takes this object out of the IChapterSceneState slot that SetUp filled, so the slot does not
// keep a pointer to a destroyed component.
ChapterSceneColl::~ChapterSceneColl() { Vantor::Served<IChapterSceneState>::Uninstall(this); }

std::vector<int>& ChapterSceneColl::unlockCardId() {
    // The same list the card records fill while no hook replaces it.
    return Vantor::Served<IMallScene>::Get().unlockCardId();
}

engine::Transform* ChapterSceneColl::wordCanvas() const { return WordUIMgr::Inst()->transform(); }

// Called after the work it names, so the last number in the log is the last step that finished.
void ChapterSceneColl::Step(int n, const std::string& what) {
    engine::Log::Info("chapter set-up " + std::to_string(n) + ": " + what);
}

void ChapterSceneColl::Awake() { SetUp(); }

void ChapterSceneColl::SetUp() {
    ins_ = this;
    Vantor::Served<IChapterSceneState>::Install(this);
    Step(1, "ChapterSceneColl");
    // Must run before data is read below: it replaces a null save, possibly swapping the whole
    // data object, and adds a record for curChapter if there is none.
    CheckPlayerDataMgr::CheckPlayerData();
    Step(2, "CheckPlayerDataMgr.CheckPlayerData");
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const int chapter = mgr->data->curChapter;
    ResMgr* res = ResMgr::Inst();
    res->LoadGameobj(StringNameMgr::AiPath_ + std::to_string(chapter));
    Step(3, StringNameMgr::AiPath_ + std::to_string(chapter));
    res->LoadGameobj(StringNameMgr::RoomModel_ + std::to_string(chapter));
    Step(4, StringNameMgr::RoomModel_ + std::to_string(chapter));
    StoreSDkMgr::SignSDK();
    Step(5, "StoreSDkMgr.SignSDK");
    mgr->InitSkillBonus();
    Step(6, "PlayerDataMgr.InitSkillBonus");
    RoadPathMgr::Inst()->OnInit();
    Step(7, "RoadPathMgr.OnInit");
    Vantor::Served<IRoomMgrController>::Get().OnInit();
    Step(8, "RoomMgrController.OnInit");
    Vantor::Served<IParkingLotMgr>::Get().OnInit();
    Step(9, "ParkingLotMgr.OnInit");
    Vantor::Served<IAIGenerator>::Get().OnInit();
    Step(10, "AIGenerator.OnInit");
    Vantor::Served<IEffectMgr>::Get().OnInit();
    Step(11, "EffectMgr.OnInit");
    UpRoomUICamera::Inst();
    Step(12, "UpRoomUICamera");
    Vantor::RoomCashierGoldUIMgr::Inst()->OnInit();
    Step(13, "RoomCashierGoldUIMgr.OnInit");
    Vantor::Served<IScreens>::Get().ShowUI("TopmostPanel");
    Vantor::Served<IScreens>::Get().ShowUI("MainMenuPanel");
    Step(14, "TopmostPanel, MainMenuPanel");
    Vantor::SpecialEventMgr::Inst()->Init();
    Vantor::TouchAdMgr::Inst()->Init();
    Vantor::SceneEventMgr::Inst()->Init();
    Step(15, "SpecialEventMgr, TouchAdMgr, SceneEventMgr");
    if (!mgr->data->rankingSave) mgr->data->rankingSave = std::make_shared<Vantor::RankingSave>(0);
    Step(16, "RankingSave");
    const std::string track = StringNameMgr::BG + std::to_string(mgr->GetGameChaperId() - 1);
    AudioMgr::Inst()->PlayMusicBG(track, true);
    Step(17, track);
    // An unfinished tutorial makes this call return early, but only from that method, so the steps
    // from here on run in both cases.
    SceneManager_sceneLoaded();
    Step(18, "SceneManager_sceneLoaded");
    Vantor::TaskManager::Inst()->OnInit();
    Step(19, "TaskManager.OnInit");
    storeSave = mgr->GetStoreData();
    if (storeSave) {
        // The boost also runs out between sessions: with 600 left and a duration of 200 it goes on
        // at 400, and with a duration of 900 the resulting -300 is raised to 0.
        storeSave->DoubleIncome_DownTime -= static_cast<float>(
            DataTimeHelp::TimeDuration(DataTimeHelp::Now(), storeSave->DoubleIncomeTime, 2147483647));
        if (storeSave->DoubleIncome_DownTime <= 0) storeSave->DoubleIncome_DownTime = 0;
    }
    Step(20, "double income");
    GameBegin = true;
    Step(21, "GameBegin");
    const engine::DateTime now = DataTimeHelp::Now();
    // playGameDay holds 00:00:01 of the day of the last start. A start on Monday at 22:00 followed
    // by one on Tuesday at 09:00 gives 1 whole day, so t is 2 and the event is sent; a second
    // start on Tuesday gives t 1 and sends nothing. The difference must be taken before the stamp
    // is renewed below.
    const int64_t days = (now - mgr->data->playGameDay).Days();
    const int64_t t = days + 1;
    if ((t >= 2 && t <= 7) || t == 14) {
        engine::Log::Info("存留打点-" + std::to_string(t));
        GlobalMethod::Inst()->FireBaseSendEvent(StringNameMgr::Retention_ + std::to_string(t));
    }
    Step(22, "return day " + std::to_string(t));
    mgr->data->playGameDay = engine::DateTime(now.Year(), now.Month(), now.Day(), 0, 0, 1, now.Kind());
    Step(23, "playGameDay");
    if (chapter >= 0 && chapter < static_cast<int>(StringNameMgr::ChapterUI.size())) {
        const std::string& name = StringNameMgr::ChapterUI[static_cast<size_t>(chapter)];
        if (auto tmpl = res->LoadObjPfefab(name)) {
            if (engine::GameObject* ui = engine::SceneLoader::Instantiate(tmpl->tmpl, wordCanvas())) {
                engine::Transform* first = ui->transform()->childCount() > 0 ? ui->transform()->GetChild(0) : nullptr;
                ParkingText_Up = first ? first->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
                if (!ParkingText_Up) engine::Log::Error("layout: missing node " + name + "/0 (Text)");
            }
        }
        Step(24, name);
    }
    if (!mgr->data->tempWorkerId_OpenBox.empty()) {
        // Works on a copy, so the loop does not depend on the saved map staying unchanged while
        // rewards are paid. The map is cleared afterwards, which keeps the next start from paying
        // them again.
        const auto boxes = mgr->data->tempWorkerId_OpenBox;
        for (const auto& [key, count] : boxes) {
            if (key <= 0) mgr->SetAdvExp(count, false);
            else mgr->AddWorker(key, count, -1);
        }
        mgr->data->tempWorkerId_OpenBox.clear();
    }
    Step(25, "box rewards");
    engine::Log::Info(std::string("刘海屏检测：") + (GlobalMethod::Inst()->IsNotchScreen() ? "True" : "False"));
}

// The camera is initialised in both cases. With the guide unfinished only the guide starts, and
// the offline panel and the opening camera move are left out.
void ChapterSceneColl::SceneManager_sceneLoaded() {
    ICameraExcursion& camera = Vantor::Served<ICameraExcursion>::Get();
    camera.OnInit();
    PlayerDataMgr* mgr = PlayerDataMgr::Inst();
    const int chapter = mgr->GetGameChaperId();
    const GuideStep rate = mgr->GetCurGuideRate();
    if (!Vantor::IsGuideFinished(chapter, rate)) {
        Vantor::Served<IGuideMgr>::Get().OnInit();
        return;
    }
    SaveDataMgr* save = SaveDataMgr::Inst();
    save->ShowOfflinePanel();
    const int shops = static_cast<int>(mgr->GetAllShopRoomData(-1).size());
    // Shop places count from 0, so 3 shops aim the camera at index 2, the last in the list. With
    // fewer than 2 shops, chapters other than 2 start at the door.
    if (shops >= 2 || chapter == 2) {
        // A chapter-2 mall without any shop looks at the first shop place.
        camera.UpdateChangeCamPos(CamToTrans::CamTo_ShopRoom, shops > 0 ? shops - 1 : 0, true);
        if (!save->focusExecute) save->CaculatBattleOffline();
    } else {
        camera.UpdateChangeCamPos(CamToTrans::CamTo_Door, 0, false);
    }
}

void ChapterSceneColl::Update() {
    // The final frame can leave the value slightly below 0; the test for a positive value then
    // stops the countdown.
    if (storeSave && storeSave->DoubleIncome_DownTime > 0) storeSave->DoubleIncome_DownTime -= engine::Time::deltaTime();
}

void ChapterSceneColl::Register() { engine::ComponentRegistry::Get().Register<ChapterSceneColl>("ChapterSceneColl"); }
