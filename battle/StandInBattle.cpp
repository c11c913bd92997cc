/*
 * Answers whether the battle main panel exists or is shown by asking the screens service for
 * "Battle_Main_Panel", and turns the panel's refreshes into text lines for StandInCalls.
 */
#include <string>

#include "battle/IBattleMainPanel.h"
#include "mall/events/StandInCalls.h"
#include "ui/IScreens.h"

namespace Vantor {
template <> IBattleMainPanel& Served<IBattleMainPanel>::StandIn() {
    // Built on the first call and shared by all later ones.
    static StandInBattleMainPanel s;
    return s;
}
template <> const char* Served<IBattleMainPanel>::Name() { return "IBattleMainPanel"; }
}  // namespace Vantor

bool StandInBattleMainPanel::Exists() { return Vantor::Served<IScreens>::Get().Exists("Battle_Main_Panel"); }
bool StandInBattleMainPanel::IsShow() { return Vantor::Served<IScreens>::Get().CheckUIisShow("Battle_Main_Panel"); }
void StandInBattleMainPanel::ShowOfflineProgress(float pencen) {
    // std::to_string writes six decimals, so 0.5 is recorded as 0.500000 and a comparison must
    // expect that form.
    StandInCalls::Record("Battle_Main_Panel.ShowOfflineProgress " + std::to_string(pencen));
}
void StandInBattleMainPanel::RefreshJoinCount() { StandInCalls::Record("Battle_Main_Panel.RefreshJoinCount"); }
void StandInBattleMainPanel::ShowJoinCountdown(bool show) {
    StandInCalls::Record(std::string("Battle_Main_Panel.ShowJoinCountdown ") + (show ? "true" : "false"));
}
void StandInBattleMainPanel::RefreshJoinCountdown() { StandInCalls::Record("Battle_Main_Panel.RefreshJoinCountdown"); }
