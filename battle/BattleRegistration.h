#pragma once
// The battle mode's registration: the interface this folder owns (IBattleMainPanel).
namespace Vantor {
void RegisterBattle();
}
