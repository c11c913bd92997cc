#pragma once
// The debug console's registration: its component types and panel, its console commands, and
// its plug into the log switch (which loads "ModulesAssets/LogPanel" in debug mode only).
namespace engine {
class GameObject;
}

namespace DebugConsole {
void Register();
// The console's root object while it shows (icon or full panel), else none.
engine::GameObject* ShownRoot();
}
