#pragma once
// What `idlemall --validate` checks of the claw machine's scene file: every reference, tag, clip
// name and part the claw code reads (the controller's references, the head's three clips, the
// sensor tagged "WallSensor", the inside walls, the chute and its detector, the prizes as
// dynamic bodies with their values), and that every collider belongs to a physics body.
#include <string>
#include <vector>

#include "tables/validate/Violation.h"

std::vector<Violation> CheckClawScene(const std::string& dataDir);
