#pragma once
// The battle mode's registration: its panel types, console command and the served main-screen
// access (IBattleMainPanel).
namespace Vantor {
void RegisterBattle();
}
