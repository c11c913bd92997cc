#pragma once
// The framework's registration: its component types (start-up, loading, pool, audio, fonts,
// taps, the UI toolkit's game components), the providers it serves through Served<>, and
// nothing else. app/Registrations.cpp calls it in the game's registration order.
namespace Vantor {
void RegisterFramework();
}
