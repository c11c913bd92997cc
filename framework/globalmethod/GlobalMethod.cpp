/*
 * Runs the game-wide timers and the per-frame watch for an idle player. The constructor registers
 * the jobs by name, Init starts the save and play-time jobs, and Update works only after Init has
 * run. Player data is fetched anew on each use and may be absent, in which case the step that
 * needs it is skipped. The open-screen flag is static and links the idle watch with NoteActivity,
 * which also receives activity from outside Update.
 */
#include "framework/globalmethod/GlobalMethod.h"

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/text/Format.h"
#include "engine/world/Input.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/globalmethod/PlayerStateQueries.h"
#include "framework/helpers/StringNameMgr.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/AppConst.h"
#include "tables/BubbleSystem.h"
#include "ui/IScreens.h"

namespace {
constexpr float kAdministratorHangUpSeconds = 1800;
constexpr float kHangUpTimeScale = 0.01f;
// In seconds, like the play time it is compared with.
constexpr float kReviewTimeCap = 2592000;  // 30 days
constexpr int kOnlineEventEnd = 3660;      // minutes 1..60 are reported
}  // namespace

// Schedule starts jobs by name, so each name is bound to its function here, before Init can run.
GlobalMethod::GlobalMethod() {
    SetFrameHooks(true, false, false);
    RegisterMethod(StringNameMgr::SaveGameData, [this] { SaveGameData(); });
    RegisterMethod(StringNameMgr::SaveBackUpData, [this] { SaveBackUpData(); });
    RegisterMethod(StringNameMgr::RendEventOnlineGameTime, [this] { RendEventOnlineGameTime(); });
    RegisterMethod(InvokeMathodName_OneSceondCheck, [this] { OneSceondCheck(); });
}

void GlobalMethod::Init() {
    started_ = true;
    BattleInit();
    engine::World::Get().DontDestroyOnLoad(gameObject());
    Schedule(StringNameMgr::RendEventOnlineGameTime, 1.0f, 1.0f);
    bubbleTypeTimeCD.clear();
    bubbleDialogueCD.clear();
    const int bubbleRows = BubbleSystem_DataGetter::GetArrayLenth();
    const engine::DateTime now = DataTimeHelp::Now();
    // Each type starts as if shown just now, under room id 0. The upper bound is included: 3 rows
    // give the keys (0,0) to (3,0).
    for (int i = 0; i <= bubbleRows; ++i) bubbleTypeTimeCD[{i, 0}] = now;
    ReviewInit();
    // Both saves first run after 60 s; then the game data follows every 61 s and the backup every
    // 121 s.
    Schedule(StringNameMgr::SaveGameData, 60.0f, 61.0f);
    Schedule(StringNameMgr::SaveBackUpData, 60.0f, 121.0f);
}

void GlobalMethod::Schedule(const std::string& job, float delay, float period) {
    // A second Init must not double a job (every save would be written twice).
    if (!IsInvoking(job)) InvokeRepeating(job, delay, period);
}

void GlobalMethod::ReviewInit() {
    Vantor::PlayerData* d = PlayerStateQueries::Data();
    if (!d) return;
    // An existing record keeps its review state and play time; only the cancel flag is cleared.
    if (d->playerInappReviewData)
        d->playerInappReviewData->isCancle = false;
    else
        d->playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
}

void GlobalMethod::SaveGameData() {
    if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing()) mgr->SaveData();
}

void GlobalMethod::SaveBackUpData() {
    if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing()) mgr->SaveBackUpData();
}

void GlobalMethod::RendEventOnlineGameTime() {
    Vantor::PlayerData* d = PlayerStateQueries::Data();
    if (!d) return;
    // Init schedules this job once a second, so the counter holds seconds. The test stops it at
    // the largest int instead of letting it overflow.
    if (d->playGameTime < INT32_MAX) d->playGameTime += 1;
    const int t = d->playGameTime;
    // Only full minutes are reported: 120 gives "time_2", 3600 gives "time_60", and 3660 is
    // already outside.
    if (t > 0 && t % 60 == 0 && t < kOnlineEventEnd) {
        const int minutes = t / 60;
        engine::Log::Info("在线时长打点-" + std::to_string(minutes));
        FireBaseSendEvent(engine::Format("time_{0}", minutes));
    }
}

bool GlobalMethod::Administrator() const { return PlayerStateQueries::GetAdministrator(); }

float GlobalMethod::HangUpLimit() const {
    if (Administrator()) return kAdministratorHangUpSeconds;
    // The table holds minutes: 5 gives a limit of 300 seconds.
    return static_cast<float>(Const_DataGetter::Data().MaxHangUpTime) * 60.0f;
}

void GlobalMethod::Update() {
    // An instance reached only for its number services (before or without the start-up) does
    // not watch the player.
    if (!started_) return;
    // This stands outside the test below because an open hang-up screen must also hear of the
    // input.
    if (playerAlwaysActive || engine::Input::anyKeyDown()) NoteActivity();
    if (!isOpenHangPanel) {
        HangUpTime += engine::Time::deltaTime();
        // Cleared after the addition, so a frame with input ends at zero and not at its own
        // duration.
        if (playerAlwaysActive || engine::Input::anyKeyDown()) HangUpTime = 0;
        const float limit = HangUpLimit();
        if (limit <= 0) {
            // A zero limit would open the hang-up screen on every frame: the watch stays off.
            if (!warnedHangUpLimit_) engine::Log::Error("常量表 MaxHangUpTime 不大于0，挂机检测关闭");
            // Remembered so that the error is logged once and not on every frame.
            warnedHangUpLimit_ = true;
        } else if (HangUpTime >= limit) {
            engine::Time::setTimeScale(kHangUpTimeScale);
            Vantor::Served<IShutdownGamePanel>::Get().Show();
            // The flag stops the idle count while the screen is open, so the screen is not
            // requested again on the next frame.
            isOpenHangPanel = true;
            HangUpTime = 0;
        }
    }
    Vantor::PlayerData* d = PlayerStateQueries::Data();
    if (!d) return;
    if (!d->playerInappReviewData) {
        // ReviewInit does nothing while there is no player data, so the record may still have to
        // be made here. Counting starts on the next frame.
        d->playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
        return;
    }
    PlayerInappReviewData& review = *d->playerInappReviewData;
    // Play time stops counting once the player has reviewed or the cap is reached.
    if (!review.isReviewed && review.playerGameTime < kReviewTimeCap) review.playerGameTime += engine::Time::deltaTime();
}

void GlobalMethod::NoteActivity() {
    // Being static, this can be called before any instance exists.
    if (GlobalMethod* gm = Existing()) gm->HangUpTime = 0;
    if (isOpenHangPanel) Vantor::Served<IShutdownGamePanel>::Get().PlayerActed();
}

// Resets static state only; the fields of a living instance, such as its idle count and started
// flag, stay as they are.
void GlobalMethod::ResetStatics() {
    // This is a reference to the taps' own clock, so that clock is reset as well.
    clickTime = 0;
    isOpenHangPanel = false;
    bubbleTypeTimeCD.clear();
    bubbleDialogueCD.clear();
    AutoRefreshTime = 1;
    GameGoldChangeEvent = nullptr;
    playerAlwaysActive = false;
    canvasRtm = nullptr;
    uguiPos = {0, 0};
}
