#pragma once
// STAND-INS, to be replaced by the real panels (MainMenuPanel, TopmostPanel, QuestPanel,
// OfflineEarningsPanel, ShutdownGamePanel, TopUpBtn and the panels opened by name). Each call is
// recorded in StandInCalls under the real names ("UIMgr.ShowUI X data", "MainMenuPanel.Op args");
// a minimal loaded/shown state lets the callers' branches be driven. Tests that need other
// answers derive from these and install their double with Served<I>::Install.
#include <set>
#include <string>

#include "ui/IScreens.h"

class StandInScreens : public IScreens {
public:
    void ShowUI(const std::string& panel, const std::string& data = "") override;
    void HideUI(const std::string& panel) override;
    bool CheckUIisShow(const std::string& panel) override;
    bool Exists(const std::string& panel) override;

    // The one stand-in (what Served<IScreens> gives while no panel manager is installed).
    static StandInScreens& Get();
    std::set<std::string> loaded;
    std::set<std::string> shown;
    void Reset();
};

class StandInMainMenuPanel : public IMainMenuPanel {
public:
    void CheckRanking() override;
    void CheckCombatUnlock() override;
    void BeginSpecialEvent(bool isGameBegin) override;
    void WaitReceiveAward(bool waiting) override;
    void EventMaintainTime(const std::string& text) override;
    void EndSpecialEvent() override;
    void ShowTaskTips() override;
    void BeginLazy(const std::string& worker, int index) override;
    void Lazyover(const std::string& worker) override;
    void StartAdEvent(const std::string& kind) override;
    void StopAdEvent(const std::string& kind) override;
    void OpenUpSeedUI(bool open) override;
    void SetUpSpeedFilled(int seconds) override;
    // Answers that the red point was set.
    bool SetBattleRedPoint(bool show) override;
};

class StandInTopmostPanel : public ITopmostPanel {
public:
    void SetGold() override;
    void SetJewel() override;
    void SetgoldBrick() override;
    void SetStar() override;
    void ShowGoldBrick() override;
    void HideGoldBrick() override;
};

class StandInQuestPanel : public IQuestPanel {
public:
    void InitBtn() override;
};

class StandInOfflineEarningsPanel : public IOfflineEarningsPanel {
public:
    void Refresh() override;
};

// Shown through the stand-in panel manager; until the real screen with its close button is
// built, the player's next action dismisses it as that button would: time scale 1, the idle
// watch's flag cleared, the screen hidden.
class StandInShutdownGamePanel : public IShutdownGamePanel {
public:
    void Show() override;
    bool IsShow() override;
    void PlayerActed() override;
};

class StandInTopUpBtn : public ITopUpBtn {
public:
    void OnShow(engine::Transform* floatingBtn, engine::Transform* upgradeBtn) override;
};
