#pragma once
// The play console's `claw` command: steers the crane by holding its keys for game time, drops
// and opens through the scene's buttons, and reads out the machine.
#include <string>

class Manager_ClawMovement;

namespace ClawConsole {
void Register();
// The one-line read-out of `claw status`.
std::string StatusLine(const Manager_ClawMovement& m);
}  // namespace ClawConsole
