#pragma once
// Serves what other folders ask of the HUD's two panels (the main menu and the top bar) from the
// start of the game: each call goes to the panel the panel manager has created (hidden or shown)
// and does nothing before it exists or after it is gone (a chapter switch clears the panels).
#include <string>

#include "ui/IScreens.h"
#include "ui/store/IStoreHud.h"

class HudAccess : public IMainMenuPanel, public ITopmostPanel, public IStoreHud {
public:
    static HudAccess& Get();
    // Serves the three interfaces (the HUD folder's registration).
    static void Install();

    // IMainMenuPanel
    void CheckRanking() override;
    void ComputeReceiveAward_rankingList() override;
    void CheckCombatUnlock() override;
    void CheckGiftBagBtn() override;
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
    // False while there is no main menu (the caller retries later).
    bool SetBattleRedPoint(bool show) override;

    // ITopmostPanel
    void SetGold() override;
    void SetJewel() override;
    void SetgoldBrick() override;
    void SetStar() override;
    void ShowGoldBrick() override;
    void HideGoldBrick() override;

    // IStoreHud (ShowGoldBrick / HideGoldBrick as above)
    void RefresFreeADSButton() override;
};
