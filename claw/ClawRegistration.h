#pragma once
// Everything the claw machine adds to the game: its component types (and the physics and clip
// types its scene places) and the play console's `claw` command.
void RegisterClaw();
