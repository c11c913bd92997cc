#pragma once
// The battle mode's main screen (Battle_Main_Panel), which the battle counters refresh. Owned
// here because the battle screens will implement it; until then StandInBattleMainPanel serves it
// and records each call in StandInCalls ("Battle_Main_Panel.RefreshJoinCount").
#include "framework/startup/StandIns.h"

struct IBattleMainPanel {
    virtual ~IBattleMainPanel() = default;
    // The panel has been created / is shown now.
    virtual bool Exists() = 0;
    virtual bool IsShow() = 0;
    virtual void ShowOfflineProgress(float pencen) = 0;
    virtual void RefreshJoinCount() = 0;
    virtual void ShowJoinCountdown(bool show) = 0;
    virtual void RefreshJoinCountdown() = 0;
};

// STAND-IN: asks the stand-in panel manager whether "Battle_Main_Panel" exists or is shown.
class StandInBattleMainPanel : public IBattleMainPanel {
public:
    bool Exists() override;
    bool IsShow() override;
    void ShowOfflineProgress(float pencen) override;
    void RefreshJoinCount() override;
    void ShowJoinCountdown(bool show) override;
    void RefreshJoinCountdown() override;
};

namespace Vantor {
template <> IBattleMainPanel& Served<IBattleMainPanel>::StandIn();
template <> const char* Served<IBattleMainPanel>::Name();
}  // namespace Vantor
