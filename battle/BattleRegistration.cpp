/*
 * Makes the battle mode known to the rest of the program: two layout components go into the shared
 * ComponentRegistry, the panel types are registered so that they can be shown, and
 * BattleMainAccess is installed behind IBattleMainPanel. The fight, the results and the chance
 * refill reach the main screen through that served interface, so this has to run before they are
 * used.
 */
#include "battle/BattleRegistration.h"

#include "battle/BattleArt.h"
#include "battle/BattleOfflinePanels.h"
#include "battle/BattleResultPanels.h"
#include "battle/Battle_Fight_Panel.h"
#include "battle/Battle_Main_Panel.h"
#include "battle/Battle_MgrLayout_Item.h"
#include "battle/Battle_TeamUp_Panel.h"
#include "battle/IBattleMainPanel.h"
#include "engine/core/ComponentRegistry.h"
#include "framework/ui/PanelLayout.h"

namespace Vantor {

void RegisterBattle() {
    engine::ComponentRegistry& r = engine::ComponentRegistry::Get();
    r.Register<Battle_MgrLayout_Item>("Battle_MgrLayout_Item").Field("panleType", &Battle_MgrLayout_Item::panleType);
    r.Register<Battle_Mgr_Drag>("Battle_Mgr_Drag");
    RegisterPanelType<Battle_Main_Panel>();
    RegisterPanelType<Battle_TeamUp_Panel>();
    RegisterPanelType<Battle_Fight_Panel>();
    RegisterPanelType<Battle_Success_Panel>();
    RegisterPanelType<Battle_Fail_Panel>();
    RegisterPanelType<Battle_BuyBattle_Panel>();
    RegisterPanelType<Battle_Offline_Panel>();
    RegisterPanelType<Battle_Notice_Panel>();
    // The one way to the battle main screen, whether or not it has been created yet.
    Served<IBattleMainPanel>::Install(&BattleMainAccess::Get());
    DeclareBattleResources();
}

}  // namespace Vantor
