// The one list of registrations. Each game folder registers its own component types, panel
// types, tap handlers (by tag), console commands and the interfaces it serves from one function;
// a new folder adds one line here, a new kind of object edits only its own folder.
#include "app/Registrations.h"

#include "agents/AgentsRegistration.h"
#include "battle/BattleRegistration.h"
#include "claw/ClawRegistration.h"
#include "debug/DebugRegistration.h"
#include "engine/world/WorldComponents.h"
#include "framework/FrameworkRegistration.h"
#include "mall/MallRegistration.h"
#include "services/ServicesRegistration.h"
#include "tutorial/TutorialRegistration.h"
#include "ui/UiRegistration.h"

void RegisterGameFolders() {
    engine::RegisterWorldComponents();
    Vantor::RegisterFramework();
    Vantor::RegisterMall();
    Vantor::RegisterAgents();
    Vantor::RegisterTutorial();
    Vantor::RegisterUi();
    Vantor::RegisterBattle();
    Vantor::RegisterServices();
    Vantor::RegisterDebug();
    RegisterClaw();
}
