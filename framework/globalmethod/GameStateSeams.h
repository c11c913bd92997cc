#pragma once
// Where the game-wide helpers (GlobalMethod, GameLoadingMgr, TopUpMgr) reach operations and
// screens that other subsystems have not built yet. Each hook carries the name of what it
// stands for; an unset hook gives the neutral answer noted, and the screens' defaults record
// each request in `requests` ("UIMgr.ShowUI ShutdownGamePanel").
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

struct GameStateSeams {
    // ---- player state -----------------------------------------------------------------------
    // Stand-ins for PlayerDataMgr.GetFreeOfAds / GetAdministrator / GetWorkerAllValue(staff id)
    // (tests). Unset: the gateway's own answers.
    static inline std::function<bool()> GetFreeOfAds;
    static inline std::function<bool()> GetAdministrator;
    static inline std::function<int(int workerId)> GetWorkerAllValue;

    // ---- screens of later subsystems ----------------------------------------------------------
    // UIMgr.ShowUI<ShutdownGamePanel>() and UIMgr.ShowUI<GoogleAppraisalPanel>().
    static inline std::function<void()> ShowShutdownGamePanel;
    static inline std::function<void()> ShowGoogleAppraisalPanel;
    // MainMenuPanel.SetBattleRedPoint(show) on the main menu found through UIMgr.GetUIByAllUIDic;
    // returns false when there is no main menu (the call is then retried next second).
    static inline std::function<bool(bool show)> MainMenuPanel_SetBattleRedPoint;
    // Battle_Main_Panel: exists (loaded) / is showing, and its refreshes.
    static inline std::function<bool()> Battle_Main_Panel_Exists;
    static inline std::function<bool()> Battle_Main_Panel_IsShow;
    static inline std::function<void(float pencen)> Battle_Main_Panel_ShowOfflineProgress;
    static inline std::function<void()> Battle_Main_Panel_RefreshJoinCount;
    static inline std::function<void(bool show)> Battle_Main_Panel_ShowJoinCountdown;
    static inline std::function<void()> Battle_Main_Panel_RefreshJoinCountdown;
    // TopUpBtn.OnShow(upgrade button) on the floating button's object.
    static inline std::function<void(engine::Transform* floatingBtn, engine::Transform* upgradeBtn)> TopUpBtn_OnShow;

    // What the default screen hooks were asked, in order.
    static inline std::vector<std::string> requests;

    static void Reset() {
        GetFreeOfAds = nullptr;
        GetAdministrator = nullptr;
        GetWorkerAllValue = nullptr;
        ShowShutdownGamePanel = nullptr;
        ShowGoogleAppraisalPanel = nullptr;
        MainMenuPanel_SetBattleRedPoint = nullptr;
        Battle_Main_Panel_Exists = nullptr;
        Battle_Main_Panel_IsShow = nullptr;
        Battle_Main_Panel_ShowOfflineProgress = nullptr;
        Battle_Main_Panel_RefreshJoinCount = nullptr;
        Battle_Main_Panel_ShowJoinCountdown = nullptr;
        Battle_Main_Panel_RefreshJoinCountdown = nullptr;
        TopUpBtn_OnShow = nullptr;
        requests.clear();
    }
};
