#pragma once
// The screens that the gateway, the timed mall systems, the taps and the idle watch reach
// without knowing the panels. Served from the start of the game, each call going to the panel
// once the panel manager has created it: the panel manager by name by PanelScreens (a panel not
// built yet goes to the recording stand-in of ui/StandInScreens.h), the main menu and the top bar
// by ui/hud/HudAccess, the quest list and the offline earnings by ui/rewards/RewardPanelsAccess,
// the hang-up screen by ShutdownGameScreen, the top-up button by the store folder.
// Callers write `Vantor::Served<IScreens>::Get().ShowUI("QuestPanel")`.
// A panel's data goes as its typed record:
// `ShowUI("StorePanel", std::make_shared<StorePanelData>(StoreType::S_Gift1))`.
#include <string>

#include "framework/startup/StandIns.h"
#include "framework/ui/UIDataBase.h"

namespace engine {
class Transform;
}

// The panel manager, for panels that are not built yet (by class name).
struct IScreens {
    virtual ~IScreens() = default;
    // UIMgr.ShowUI with the panel's own typed record (none for a panel shown without data) /
    // HideUI.
    virtual void ShowUI(const std::string& panel, UIDataPtr data = nullptr) = 0;
    virtual void HideUI(const std::string& panel) = 0;
    // UIMgr.CheckUIisShow: the panel is shown now.
    virtual bool CheckUIisShow(const std::string& panel) = 0;
    // UIMgr.GetUIByAllUIDic: the panel has been created (shown at least once).
    virtual bool Exists(const std::string& panel) = 0;
};

// The main menu (MainMenuPanel), found through the panel manager once it has been created.
struct IMainMenuPanel {
    virtual ~IMainMenuPanel() = default;
    virtual void CheckRanking() = 0;
    // The ranking-reward marker shows exactly while the reward is due.
    virtual void ComputeReceiveAward_rankingList() = 0;
    virtual void CheckCombatUnlock() = 0;
    // The gift-pack button shows exactly when a gift pack is on offer.
    virtual void CheckGiftBagBtn() = 0;
    virtual void BeginSpecialEvent(bool isGameBegin) = 0;
    virtual void WaitReceiveAward(bool waiting) = 0;
    virtual void EventMaintainTime(const std::string& text) = 0;
    virtual void EndSpecialEvent() = 0;
    virtual void ShowTaskTips() = 0;
    virtual void BeginLazy(const std::string& worker, int index) = 0;
    virtual void Lazyover(const std::string& worker) = 0;
    virtual void StartAdEvent(const std::string& kind) = 0;
    virtual void StopAdEvent(const std::string& kind) = 0;
    virtual void OpenUpSeedUI(bool open) = 0;
    virtual void SetUpSpeedFilled(int seconds) = 0;
    // False when there is no main menu (the caller retries later).
    virtual bool SetBattleRedPoint(bool show) = 0;
};

// The top bar (TopmostPanel): its counters once it has been created; SetStar only while shown.
struct ITopmostPanel {
    virtual ~ITopmostPanel() = default;
    virtual void SetGold() = 0;
    virtual void SetJewel() = 0;
    virtual void SetgoldBrick() = 0;
    virtual void SetStar() = 0;
    // The counted slide of the gold-brick counter, for the screens that spend bricks.
    virtual void ShowGoldBrick() = 0;
    virtual void HideGoldBrick() = 0;
};

// The quest list (QuestPanel) rebuilds its buttons.
struct IQuestPanel {
    virtual ~IQuestPanel() = default;
    virtual void InitBtn() = 0;
};

// The shown offline-earnings screen recomputes its amounts and comes to the front.
struct IOfflineEarningsPanel {
    virtual ~IOfflineEarningsPanel() = default;
    virtual void Refresh() = 0;
};

// The hang-up screen (ShutdownGamePanel) the idle watch opens. Its dismissal restores the time
// scale to 1 and clears GlobalMethod.isOpenHangPanel; `PlayerActed` is a touch or console action.
struct IShutdownGamePanel {
    virtual ~IShutdownGamePanel() = default;
    virtual void Show() = 0;
    virtual bool IsShow() = 0;
    virtual void PlayerActed() = 0;
};

// The top-up offer's floating button (TopUpBtn.OnShow with the upgrade button).
struct ITopUpBtn {
    virtual ~ITopUpBtn() = default;
    virtual void OnShow(engine::Transform* floatingBtn, engine::Transform* upgradeBtn) = 0;
};

namespace Vantor {
template <> IScreens& Served<IScreens>::StandIn();
template <> const char* Served<IScreens>::Name();
template <> IMainMenuPanel& Served<IMainMenuPanel>::StandIn();
template <> const char* Served<IMainMenuPanel>::Name();
template <> ITopmostPanel& Served<ITopmostPanel>::StandIn();
template <> const char* Served<ITopmostPanel>::Name();
template <> IQuestPanel& Served<IQuestPanel>::StandIn();
template <> const char* Served<IQuestPanel>::Name();
template <> IOfflineEarningsPanel& Served<IOfflineEarningsPanel>::StandIn();
template <> const char* Served<IOfflineEarningsPanel>::Name();
template <> IShutdownGamePanel& Served<IShutdownGamePanel>::StandIn();
template <> const char* Served<IShutdownGamePanel>::Name();
template <> ITopUpBtn& Served<ITopUpBtn>::StandIn();
template <> const char* Served<ITopUpBtn>::Name();
}  // namespace Vantor
