#pragma once
// What other folders ask of the battle main screen (Battle_Main_Panel): whether it has been
// created or is shown, and its refreshes. Served by BattleMainAccess (installed by the battle
// folder's registration), which finds the one panel in the panel manager's cache, hidden or
// shown; before the panel's first show every refresh is a no-op.
#include "framework/startup/StandIns.h"

struct IBattleMainPanel {
    virtual ~IBattleMainPanel() = default;
    // The panel has been created / is shown now.
    virtual bool Exists() = 0;
    virtual bool IsShow() = 0;
    // The offline ring at `rate` of the cap, and its amount.
    virtual void FlashOfflineProgress(float rate) = 0;
    // The join buttons, the chance count and the countdown's visibility.
    virtual void FlashJoinState() = 0;
    virtual void ShowJoinCountDown(bool show) = 0;
    // The regain countdown's text.
    virtual void FlashJoinCountDown() = 0;
    // Everything that depends on the level.
    virtual void FlashLevelInfo() = 0;
    // A boss level whose requests the team does not meet (the fight reduces every hit).
    virtual bool IsBossRequestUnmet() = 0;
    // A manager was levelled, advanced or unlocked (the manager info panel's change report).
    virtual void OnMgrLevelUp() {}
};

// Forwards to the created panel; answers "not there" before it.
class BattleMainAccess : public IBattleMainPanel {
public:
    static BattleMainAccess& Get();
    bool Exists() override;
    bool IsShow() override;
    void FlashOfflineProgress(float rate) override;
    void FlashJoinState() override;
    void ShowJoinCountDown(bool show) override;
    void FlashJoinCountDown() override;
    void FlashLevelInfo() override;
    bool IsBossRequestUnmet() override;
    void OnMgrLevelUp() override;
};

namespace Vantor {
template <> IBattleMainPanel& Served<IBattleMainPanel>::StandIn();
template <> const char* Served<IBattleMainPanel>::Name();
}  // namespace Vantor
