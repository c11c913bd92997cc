#include "claw/ClawRegistration.h"

#include "claw/ClawConsole.h"
#include "claw/ClawMachineScreen.h"
#include "claw/ClawTriggers.h"
#include "claw/Manager_ClawMovement.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/world/ClipPlayer.h"

void RegisterClaw() {
    // The claw scene is the only one with rigid bodies and sampled clips so far.
    engine::physics::RegisterPhysicsComponents();
    engine::RegisterClipPlayer();
    Manager_ClawMovement::Register();
    RegisterClawTriggerComponents();
    ClawMachineScreen::Register();
    ClawConsole::Register();
}
