// The analytics shortcut, the review prompt's gate, the battle mode's counters and the
// mappings between world, screen and canvas.
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/world/Camera.h"
#include "framework/helpers/DataTimeHelp.h"
#include "framework/startup/GameConfig.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/globalmethod/PlayerStateQueries.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIMgr.h"
#include "battle/IBattleMainPanel.h"
#include "ui/IScreens.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/AnalyticsMgrs.h"
#include "tables/AppConst.h"
#include "tables/BattleLevel.h"
#include "tables/BattleReward.h"

namespace {

constexpr int kMaxJoinCount = 5;
constexpr int kTeamSize = 5;
// Counted in seconds, as OneSceondCheck adds 1 per tick: 36000 is ten hours and 7200 is two.
constexpr float kOfflineCapAdministrator = 36000;
constexpr float kOfflineCap = 7200;
constexpr float kCameraHeight = 40;

// Gives null both for missing player data and for missing battle data, so one check covers the two
// cases. The pointer is borrowed from the shared record.
BattleData* Battle(const std::shared_ptr<Vantor::PlayerData>& d) { return d ? d->battleData.get() : nullptr; }

// MainMenuPanel.SetBattleRedPoint(true); false when there is no main menu yet.
bool SetBattleRedPoint() { return Vantor::Served<IMainMenuPanel>::Get().SetBattleRedPoint(true); }

}  // namespace

// ---- analytics ------------------------------------------------------------------------------

void GlobalMethod::FireBaseSendEvent(const std::string& name) { FireBaseSendEvent(name, "EmptyKey", "EmptyValue"); }

void GlobalMethod::FireBaseSendEvent(const std::string& name, const std::string& key, const std::string& value) {
    EventAnalyticsMgr::SendEvent(name, key, value);
}

// ---- review prompt --------------------------------------------------------------------------

void GlobalMethod::ShowInAppReview() {
    Vantor::PlayerData* d = PlayerStateQueries::Data();
    if (!d) return;
    // The record is created before the reference below is bound to it, so the checks that follow
    // can't read through null.
    if (!d->playerInappReviewData) d->playerInappReviewData = std::make_shared<PlayerInappReviewData>(0);
    const PlayerInappReviewData& r = *d->playerInappReviewData;
    const float needed = Vantor::GameConfig::IsDebugModel() ? 180.0f : 1800.0f;
    if (r.isReviewed) {
        engine::Log::Info("显示好评失败，玩家已经评价过！");
        return;
    }
    if (r.playerGameTime < needed) {
        engine::Log::Info("显示好评失败，玩家游戏时长不够！");
        return;
    }
    // A count of exactly 3 already blocks the prompt.
    if (r.cancleTime >= 3) {
        engine::Log::Info("显示好评失败，玩家已经决绝超过3次，不再显示评价");
        return;
    }
    if (r.isCancle) {
        engine::Log::Info("显示好评失败，玩家本次登录已拒绝，本次登录不再显示评价");
        return;
    }
    Vantor::Served<IScreens>::Get().ShowUI("GoogleAppraisalPanel");
}

// ---- battle counters ------------------------------------------------------------------------

void GlobalMethod::BattleInit() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    // The counters below all work on this copy of the pointer, which is null when there is no
    // gateway yet; they then do nothing or return 0.
    playerData = mgr ? mgr->data : nullptr;
    if (playerData && playerData->moduleRequest && playerData->moduleRequest->isNewUser) {
        FireBaseSendEvent("NewUser");
        // Cleared so that a second BattleInit on the same data doesn't send the event again.
        playerData->moduleRequest->isNewUser = false;
    }
    // OneSceondCheck tests against this stored period, while SetJoinCount and ReduceJoinCount read
    // the table afresh.
    morlBattle = BattleChancePeriod();
    SetJoinCount();
    // Runs before SetTotalLevel and SortTeamOrder because it makes sure that battle data exists
    // when player data does.
    CheckBattleData();
    SetTotalLevel();
    SortTeamOrder();
    // The scheduled check returns at once until SetBattleOfflineStart(true) is called.
    battleOfflineStart = false;
    startCheckRedPoint = true;
    Schedule(InvokeMathodName_OneSceondCheck, 2.0f, 1.0f);
}

// Seconds needed to earn one join chance. A table value of 30 minutes gives 1800; callers divide
// by the result.
int GlobalMethod::BattleChancePeriod() const {
    const int minutes = Const_DataGetter::Data().AddBattleCount;
    if (minutes >= 1) return minutes * 60;
    // A zero would divide by zero in every chance count.
    engine::Log::Error("常量表 AddBattleCount 小于1，按1分钟计算");
    return 60;
}

// Derives the number of chances from the seconds collected, so battleCountTime is the real store
// and joinCount follows it. With a period of 600, 1500 seconds give 2 chances, and the other 300
// count towards the third.
void GlobalMethod::SetJoinCount() {
    BattleData* b = Battle(playerData);
    if (!b) return;
    const int period = BattleChancePeriod();
    b->joinCount = b->battleCountTime / period;
    if (b->joinCount < 0) {
        b->joinCount = 0;
        b->battleCountTime = 0;
    }
    // The seconds are cut back along with the count. With a period of 600, 3700 seconds become
    // 3000, so the next ReduceJoinCount leaves 4 chances; from the uncut 3700 it would still leave
    // 5. Debug mode has no cap here.
    if (!Vantor::GameConfig::IsDebugModel() && b->joinCount > kMaxJoinCount) {
        b->joinCount = kMaxJoinCount;
        b->battleCountTime = period * kMaxJoinCount;
    }
}

void GlobalMethod::ReduceJoinCount() {
    BattleData* b = Battle(playerData);
    if (!b) return;
    // Spending a chance takes one whole period and keeps the progress towards the next: with a
    // period of 600, 1500 becomes 900, which is 1 chance and 300 seconds.
    b->battleCountTime -= BattleChancePeriod();
    if (b->battleCountTime < 0) b->battleCountTime = 0;
    SetJoinCount();
}

int GlobalMethod::GetJoinCount() const {
    BattleData* b = Battle(playerData);
    return b ? b->joinCount : 0;
}

void GlobalMethod::CheckBattleData() {
    if (!playerData) return;
    // Fewer than five slots replaces the whole record, not just the team list. A BattleData
    // pointer taken earlier no longer refers to the player's current record.
    if (!playerData->battleData || playerData->battleData->mgrList.size() <= 4) {
        if (playerData->battleData) engine::Log::Error("战斗队伍不足5个位置，战斗数据重置");
        playerData->battleData = std::make_shared<BattleData>(1);
    }
    // After this loop no slot is null, and no slot is marked used while its mgrID is 0.
    for (auto& slot : playerData->battleData->mgrList) {
        if (!slot) slot = std::make_shared<BattleMgrData>();
        if (slot->used && slot->mgrID == 0) {
            engine::Log::Error("Bug");
            slot->used = false;
        }
    }
}

// Closes gaps in the team while keeping the order of its members: slots holding 7, empty, 9,
// empty, empty become 7, 9 and three new empty ones. Unused slot objects are dropped rather than
// moved, so pointers to them go stale.
void GlobalMethod::SortTeamOrder() {
    BattleData* b = Battle(playerData);
    if (!b) return;
    std::vector<std::shared_ptr<BattleMgrData>> team;
    for (const auto& slot : b->mgrList)
        if (slot && slot->used && slot->mgrID != 0) team.push_back(slot);
    while (team.size() < static_cast<size_t>(kTeamSize)) team.push_back(std::make_shared<BattleMgrData>());
    b->mgrList = std::move(team);
}

void GlobalMethod::SetTotalLevel() {
    BattleData* b = Battle(playerData);
    if (!b) return;
    // Flattens map and level into one number at 50 levels per map, with maps counted from 1: map 1
    // level 7 gives 7, and map 3 level 7 gives 7 + 150 - 50 = 107.
    totalLevel = b->battleLevel + b->battleMap * 50 - 50;
}

void GlobalMethod::SetBattleOfflineStart(bool start) {
    BattleData* b = Battle(playerData);
    // battleSystemOpen makes this a one-time step for the record: later starts keep the stamp and
    // the time collected, and don't send the event again.
    if (start && b && !b->battleSystemOpen) {
        // The stamp time away is measured from (the clock without its steps back).
        Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
        b->battleOfflineDate = mgr ? mgr->SeenNow() : DataTimeHelp::Now();
        b->battleOfflineTime = 0;
        b->battleSystemOpen = true;
        EventAnalyticsMgr::SendEvent("event_battle", "battle_num", "battle_1");
    }
    // Passing false pauses the whole one-second check, the join chances included, without
    // resetting any counter.
    battleOfflineStart = start;
}

// Share of the offline cap reached so far: 1800 seconds are 0.25 of the normal cap but 0.05 of the
// administrator's.
float GlobalMethod::GetOfflinePencen() const {
    BattleData* b = Battle(playerData);
    if (!b) return 0;
    return b->battleOfflineTime / (Administrator() ? kOfflineCapAdministrator : kOfflineCap);
}

// One tick advances two separate clocks: the offline time up to its cap, and the seconds towards
// the next join chance. Both depend on being called once a second.
void GlobalMethod::OneSceondCheck() {
    if (!battleOfflineStart) return;
    BattleData* b = Battle(playerData);
    if (!b) return;
    IBattleMainPanel& battleMain = Vantor::Served<IBattleMainPanel>::Get();
    const bool battleMainExists = battleMain.Exists();
    // Once the red point has been set, this block is skipped, progress refreshes included, until
    // BattleInit raises the flag again.
    if (startCheckRedPoint) {
        const float cap = Administrator() ? kOfflineCapAdministrator : kOfflineCap;
        // Without a main menu the red point is tried again next second; the time stays at the cap.
        if (b->battleOfflineTime < cap) b->battleOfflineTime += 1;
        if (b->battleOfflineTime >= cap) {
            if (SetBattleRedPoint()) startCheckRedPoint = false;
        }
        countTime += 1;
        // The progress display is refreshed every 60 ticks; the counter restarts even if the panel
        // doesn't exist.
        if (countTime >= 60) {
            if (battleMainExists) battleMain.FlashOfflineProgress(GetOfflinePencen());
            countTime = 0;
        }
    }
    // With five chances the seconds stop too, so waiting at the limit earns no progress towards a
    // sixth.
    if (b->joinCount <= 4) {
        if (b->battleCountTime < INT32_MAX) b->battleCountTime += 1;
        // A chance falls due when the seconds reach a multiple of the period, such as 599 to 600
        // with a period of 600. This matches the division in SetJoinCount, so both ways of
        // counting agree.
        if (morlBattle > 0 && b->battleCountTime % morlBattle == 0) {
            b->joinCount += 1;
            if (battleMainExists) battleMain.FlashJoinState();
            // At the limit nothing is left to count down to, so the countdown is hidden.
            if (b->joinCount >= kMaxJoinCount && battleMain.IsShow()) battleMain.ShowJoinCountDown(false);
        }
    }
    if (battleMain.IsShow()) battleMain.FlashJoinCountDown();
}

int GlobalMethod::GetAllSelectedFirePower() const {
    BattleData* b = Battle(playerData);
    if (!b) return 0;
    int sum = 0;
    for (const auto& slot : b->mgrList)
        if (slot && slot->used) sum += PlayerStateQueries::GetWorkerAllValue(slot->mgrID);
    return sum;
}

engine::ui::Sprite GlobalMethod::GetRewardIcon(int rewardId, bool small) const {
    const BattleReward_PropertyBase& row = BattleReward_DataGetter::GetDataByID(rewardId);
    return ResMgr::Inst()->LoadTexture("GoldIcon", small ? row.iconSmall : row.iconBig);
}

// Uses the totalLevel stored by SetTotalLevel, so that has to run after a level or map change for
// the rate to follow.
float GlobalMethod::GetGoldRevnPerSecond() const { return BattleLevel_DataGetter::GetDataByID(totalLevel).OfflineTimeRate; }

// ---- world, screen and canvas ---------------------------------------------------------------

namespace {
// The UI canvas: the panel manager's first child (the main menu's layer sits below it).
engine::RectTransform* UiCanvas() {
    // Found, never created: a manager made here would have no layers.
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    if (!ui || ui->transform()->childCount() == 0) return nullptr;
    // The cast gives null if the first child is not a RectTransform, which callers handle like a
    // missing canvas.
    return dynamic_cast<engine::RectTransform*>(ui->transform()->GetChild(0));
}
}  // namespace

void GlobalMethod::SetScreenPos(engine::Vector3 worldPos, engine::RectTransform* element) {
    if (!element) return;
    // The lookup is repeated while no canvas is held, so calls made before the UI exists don't
    // block later ones.
    if (!canvasRtm) canvasRtm = UiCanvas();
    engine::Camera* cam = engine::Camera::main();
    engine::RectTransform* canvas = canvasRtm.get();
    const float sw = static_cast<float>(engine::Application::ScreenWidth());
    const float sh = static_cast<float>(engine::Application::ScreenHeight());
    if (!cam || !canvas || sw <= 0 || sh <= 0) return;  // nothing to map through yet
    const engine::Vector3 screen = cam->WorldToScreenPoint(worldPos);
    // Rescales pixels to canvas units on each axis: on a screen 1080 wide with a canvas 720 wide,
    // x = 540 becomes 360.
    uguiPos = {screen.x * canvas->rectWidth() / sw, screen.y * canvas->rectHeight() / sh};
    element->setAnchoredPosition(uguiPos);
}

engine::Camera* GlobalMethod::MainCam() {
    if (!mainCam) mainCam = engine::Camera::main();
    return mainCam.get();
}

// Casts a ray through the horizontal middle of the screen at the given fraction of its height and
// returns where it meets _plane. No camera and no hit both give the zero vector, which callers
// can't tell from a real hit at the origin.
engine::Vector3 GlobalMethod::CalcScreenPosOnPanel(float yFraction) {
    engine::Camera* cam = MainCam();
    if (!cam) return {0, 0, 0};
    const float w = static_cast<float>(engine::Application::ScreenWidth());
    const float h = static_cast<float>(engine::Application::ScreenHeight());
    const engine::Ray ray = cam->ScreenPointToRay({w * 0.5f, h * yFraction, 0});
    float enter = 0;
    if (!_plane.Raycast(ray, enter)) return {0, 0, 0};
    return ray.GetPoint(enter);
}

engine::Vector3 GlobalMethod::CalcScreenCenterPosOnPanel() { return CalcScreenPosOnPanel(0.5f); }

engine::Vector3 GlobalMethod::GetCameraMovePos(engine::Transform* target) {
    engine::Camera* cam = MainCam();
    // Without a target or camera the previous result is returned, so the caller gets the last
    // computed position.
    if (!target || !cam) return camMovePos;
    const engine::Vector3 c = CalcScreenPosOnPanel(0.5f);
    const engine::Vector3 p = cam->transform()->position();
    const engine::Vector3 t = target->position();
    // Moves the camera by the offset between the target and the point now seen at mid-screen. With
    // the target at x = 12, that point at 10 and the camera at 3, the new x is 5. The height is
    // fixed, whatever the camera's present one.
    camMovePos = {t.x - c.x + p.x, kCameraHeight, t.z - c.z + p.z};
    return camMovePos;
}

engine::Vector3 GlobalMethod::GetCameraMovePos2(engine::Transform* target) {
    engine::Camera* cam = MainCam();
    if (!target || !cam) return camMovePos;
    // Differs from GetCameraMovePos only in the reference point, taken at 0.75 of the screen
    // height instead of the middle.
    const engine::Vector3 c = CalcScreenPosOnPanel(0.75f);
    const engine::Vector3 p = cam->transform()->position();
    const engine::Vector3 t = target->position();
    camMovePos = {t.x - c.x + p.x, kCameraHeight, t.z - c.z + p.z};
    return camMovePos;
}

float GlobalMethod::GetStatusBarHeight() {
    // A negative value means not yet computed; afterwards the stored height is returned and
    // hasNotch keeps its value as well.
    if (statusBarHeight >= 0) return statusBarHeight;
    const engine::SafeArea safe = engine::Application::GetSafeArea();
    const float sw = static_cast<float>(engine::Application::ScreenWidth());
    const float sh = static_cast<float>(engine::Application::ScreenHeight());
    engine::RectTransform* canvas = UiCanvas();
    const float canvasHeight = canvas ? canvas->rectHeight() : 0;
    float height = 0;
    if (sh > 0 && canvasHeight > 0) {
        // Pixels outside the safe area divided by pixels per canvas unit: a 2400 screen with a
        // 2280 safe height and a 1200 canvas gives 120 / 2 = 60. Insets at the top and the bottom
        // are both included.
        height = (sh - safe.height) / (sh / canvasHeight);
    } else {
        // Without a canvas there is no scale to convert with; the bar counts as absent.
        engine::Log::Error("找不到UI画布，状态栏高度按0计算");
    }
    statusBarHeight = height;
    hasNotch = safe.x > 0 || safe.y > 0 || safe.width < sw || safe.height < sh;
    engine::Log::Info(engine::Format("是否是刘海屏：{0}__高度: {1}", hasNotch, height));
    return height;
}

