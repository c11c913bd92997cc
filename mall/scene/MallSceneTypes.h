#pragma once
// Registers the mall scene's component types (set-up, routes, escalators, walls, room models,
// world canvas, sounds, wish house, customer-flow marker), declares the interfaces its stand-ins
// serve, plugs the wish house's tap in and adds the console's `map`. Called once from the
// application's registration.
#include <string>

void RegisterMallSceneTypes();

// The text `map` prints for the current mall (its rooms with kind, state and level; the door,
// the escalators and the car park), or "map: ..." when no mall is open.
std::string DescribeMallMap();
