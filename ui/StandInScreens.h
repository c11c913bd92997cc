#pragma once
// STAND-IN, to be replaced by the real panels: the screens that the quest, event, advert and
// lazy-staff systems drive (MainMenuPanel, QuestPanel, AdsEventPanel_Right, TurntablePanel,
// AdsEventRewardPanel_Right, AiLazyPanel ...). Calls keep the real names ("UIMgr.ShowUI X",
// "MainMenuPanel.ShowTaskTips") and are recorded in StandInCalls; a minimal loaded/shown state
// lets the callers' branches be driven. `onCall`, when set, also receives each panel operation.
#include <functional>
#include <set>
#include <string>

struct StandInScreens {
    // UIMgr.ShowUI / HideUI / CheckUIisShow / GetUIByAllUIDic by panel class name.
    static void ShowUI(const std::string& panel, const std::string& data = "");
    static void HideUI(const std::string& panel);
    static bool CheckUIisShow(const std::string& panel);
    // The panel has been loaded (shown at least once); UIMgr.GetUIByAllUIDic answers it.
    static bool Exists(const std::string& panel);

    // An operation on a panel ("MainMenuPanel.EventMaintainTime", args "01:40").
    static void Call(const std::string& panelOperation, const std::string& args = "");
    static inline std::function<void(const std::string& op, const std::string& args)> onCall;

    static inline std::set<std::string> loaded;
    static inline std::set<std::string> shown;
    static void Reset();
};
