#pragma once
// Registers the HUD's and the mall's screens (panel types with their widget declarations, and
// the components their layouts carry).
namespace UiHud {
void Register();
}
