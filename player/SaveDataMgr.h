#pragma once
// Reacts to the app losing and regaining focus: stamps the offline time, saves, refills the
// battle chances and offers the offline earnings.
#include "framework/startup/Singleton.h"

class SaveDataMgr : public Vantor::Singleton<SaveDataMgr> {
public:
    SaveDataMgr();

    // Set once the game has regained focus at least once.
    bool focusExecute = false;

    // Keeps the manager across scene loads (it must hear every focus change). The save timers
    // are started by GlobalMethod, not here.
    void Init();

    void OnApplicationFocus(bool focus) override;
    // Quitting waits for queued writes so the last save is whole on disk.
    void OnApplicationQuit() override;

    // Battle chances earned while away (only with battle mode open).
    void CaculatBattleOffline();
    // Offers the offline earnings when the player was away long enough.
    void ShowOfflinePanel();
    // Invoked by name 0.2 s after the overlay was shown.
    void OpenOfflineUI();
};
