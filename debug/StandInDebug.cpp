/*
 * Defines what Served's StandIn and Name return for the two debug interfaces, and records calls to
 * the console's Init as text.
 */
#include <string>

#include "debug/IDebugTools.h"
#include "engine/core/GameObject.h"
#include "mall/events/StandInCalls.h"

namespace Vantor {
template <> IDebugConsole& Served<IDebugConsole>::StandIn() {
    // Built on the first call; later calls return the same object.
    static StandInDebugConsole s;
    return s;
}
template <> const char* Served<IDebugConsole>::Name() { return "IDebugConsole"; }
template <> IInputTestMgr& Served<IInputTestMgr>::StandIn() {
    static StandInInputTestMgr s;
    return s;
}
template <> const char* Served<IInputTestMgr>::Name() { return "IInputTestMgr"; }
}  // namespace Vantor

void StandInDebugConsole::Init(engine::GameObject* logPanel) {
    // A null panel is recorded as "none".
    StandInCalls::Record("DebugConsole.Init " + (logPanel ? logPanel->name() : std::string("none")));
}
