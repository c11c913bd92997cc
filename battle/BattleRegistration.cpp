#include "battle/BattleRegistration.h"

#include "battle/IBattleMainPanel.h"

namespace Vantor {

void RegisterBattle() { Served<IBattleMainPanel>::Declare(); }

}  // namespace Vantor
