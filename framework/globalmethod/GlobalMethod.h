#pragma once
// The game-wide services component: one instance for the whole process. It runs the save
// timers, counts play time, watches for an idle player (the hang-up screen), keeps the battle
// mode's counters and offers the shared number, duration and screen services.
//   GlobalMethod.cpp          start-up, repeating jobs, idle watch, review time
//   GlobalMethod_Numbers.cpp  amount texts, big-integer arithmetic with float factors, durations
//   GlobalMethod_Battle.cpp   analytics shortcut, review gate, battle counters, screen mappings
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/BigInteger.h"
#include "engine/DateTime.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/world/Geometry.h"
#include "framework/ui/AutoSetFont.h"
#include "framework/startup/Singleton.h"
#include "framework/taps/TapHandlers.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

namespace Vantor {
class PlayerData;
}

// A screen that refreshes its prices after every change of gold.
struct GoldChangeListener {
    virtual ~GoldChangeListener() = default;
    virtual void OnGameGoldChange() = 0;
};

class GlobalMethod : public Vantor::Singleton<GlobalMethod> {
public:
    // ---- shared state ---------------------------------------------------------------------
    // Every started font-setting component (kept by AutoSetFont itself).
    static std::vector<engine::Handle<AutoSetFont>>& AllText() { return AutoSetFont::AllText(); }
    // Time (scaled engine seconds) of the last tap a bubble, thief or marker consumed; the scene
    // taps ignore taps for 1 s after it. One storage with the taps' own clock.
    static inline float& clickTime = GlobalMethodClock::clickTime;
    static inline bool isOpenHangPanel = false;
    // Last time a bubble of (type, room id) was shown.
    static inline std::map<std::pair<int, int>, engine::DateTime> bubbleTypeTimeCD;
    static inline std::map<std::pair<int, int>, engine::DateTime> bubbleDialogueCD;  // not read
    static inline float AutoRefreshTime = 1;                                           // not read
    // Set by a facility screen while it is open (replacing the previous one) and cleared when it
    // closes; the gateway calls it after every change of gold.
    static inline GoldChangeListener* GameGoldChangeEvent = nullptr;
    // The player touched the screen or acted on the console: the idle counter starts again and a
    // hang-up screen that waits for the player hears of it.
    static void NoteActivity();
    // A player who keeps touching the screen: the idle watch never fires (unattended runs).
    static inline bool playerAlwaysActive = false;

    engine::Handle<engine::Component> aiLazy_guide;  // the lazy-staff bubble the tutorial points at
    std::string numStr;                              // the last text NumberExtension made
    float HangUpTime = 0;                            // seconds without input
    engine::Plane _plane{engine::Vector3{0, 1, 0}, engine::Vector3{0, 0, 0}};
    engine::Handle<engine::Camera> mainCam;
    engine::Vector3 camMovePos{0, 0, 0};
    static inline engine::Handle<engine::RectTransform> canvasRtm;
    static inline engine::Vector2 uguiPos{0, 0};
    std::shared_ptr<Vantor::PlayerData> playerData;
    std::string InvokeMathodName_OneSceondCheck = "OneSceondCheck";
    int MaxBattleCount = 0;  // not read
    int morlBattle = 0;      // seconds per battle chance
    bool battleOfflineStart = false;
    bool startCheckRedPoint = true;
    int countTime = 60;
    int totalLevel = 0;
    float statusBarHeight = -1;
    bool hasNotch = false;

    GlobalMethod();

    // ---- start-up and repeating jobs (GlobalMethod.cpp) -------------------------------------
    void Init();
    void SaveGameData();
    void SaveBackUpData();
    void RendEventOnlineGameTime();
    // The idle watch and the review play time.
    void Update() override;
    // The hang-up limit in seconds (administrator: 1800, else MaxHangUpTime minutes).
    float HangUpLimit() const;
    // Init has run (the services that need the started instance answer from then on).
    bool Started() const { return started_; }

    // ---- numbers and durations (GlobalMethod_Numbers.cpp) ------------------------------------
    std::string NumberExtension(int num);
    std::string NumberExtension(int64_t num);
    std::string NumberExtension(const engine::BigInteger& num);
    std::string NumberExtension_waitOpen(const engine::BigInteger& num);
    // Shortens a decimal text of digits (no sign); index receives the unit index.
    static std::string ComputeIndex(const std::string& s, int& index);
    static std::string ComputeIndex_waitOpen(const std::string& s, int& index);
    // big × trunc(f × 1000 in single precision) ÷ 1000, truncating.
    static engine::BigInteger Multiplication(const engine::BigInteger& big, float f);
    static engine::BigInteger AddOperation(const engine::BigInteger& big, float f);  // not called by the game
    // a ÷ f through thousandths; a zero divisor logs "除0" and gives 0.
    static engine::BigInteger DivisionMethod(const engine::BigInteger& a, float f);
    // a ÷ b as a float, both scaled down until a fits; a zero divisor logs "除0" and gives 0.
    static float DivisionMethod(const engine::BigInteger& a, const engine::BigInteger& b);
    static float DivisionMethod_getFloat(const engine::BigInteger& a, float f);  // not called by the game
    // A random value from min toward max in up to nine random steps (the engine's generator).
    static engine::BigInteger Range_BigInt(const engine::BigInteger& min, const engine::BigInteger& max);
    // "mm:ss" below 3660 s, else "HH:mm:ss"; negative durations show as zero.
    static std::string TimeToString(int seconds);
    static std::string TimeToString(float seconds);
    // Minutes (and hours from 3660 s on) with the language's words.
    static std::string TimeToString2(int seconds);

    // ---- analytics, review, battle, screen (GlobalMethod_Battle.cpp) -------------------------
    void FireBaseSendEvent(const std::string& name);
    void FireBaseSendEvent(const std::string& name, const std::string& key, const std::string& value);
    void FireBaseSendEvent_Not(const std::string& name, const std::string& key, const std::string& value) {}
    void ShowInAppReview();
    void SetJoinCount();
    void ReduceJoinCount();
    int GetJoinCount() const;
    void CheckBattleData();
    void SortTeamOrder();
    void SetTotalLevel();
    int GetTotalLevel() const { return totalLevel; }
    void SetBattleOfflineStart(bool start);
    void OneSceondCheck();
    float GetOfflinePencen() const;
    int GetAllSelectedFirePower() const;
    engine::ui::Sprite GetRewardIcon(int rewardId, bool small) const;
    float GetGoldRevnPerSecond() const;
    // Seconds per battle chance (AddBattleCount minutes), at least 60 so bad data cannot divide by 0.
    int BattleChancePeriod() const;
    void SetScreenPos(engine::Vector3 worldPos, engine::RectTransform* element);
    engine::Vector3 GetCameraMovePos(engine::Transform* target);
    engine::Vector3 GetCameraMovePos2(engine::Transform* target);
    engine::Vector3 CalcScreenCenterPosOnPanel();
    float GetStatusBarHeight();
    bool IsNotchScreen() const { return false; }
    int GetAndroidSDKVersion() const { return 0; }  // not on Android

    // Back to the values of a new process (tests).
    static void ResetStatics();

private:
    void BattleInit();
    void Schedule(const std::string& job, float delay, float period);
    void ReviewInit();
    bool Administrator() const;
    engine::Vector3 CalcScreenPosOnPanel(float yFraction);
    engine::Camera* MainCam();
    bool warnedHangUpLimit_ = false;
    bool started_ = false;
};
