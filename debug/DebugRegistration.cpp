/*
 * Registers the debug console, then declares the two interfaces it is served through.
 */
#include "debug/DebugRegistration.h"

#include "debug/DebugConsole.h"
#include "debug/IDebugTools.h"

namespace Vantor {

void RegisterDebug() {
    DebugConsole::Register();
    Served<IDebugConsole>::Declare();
    Served<IInputTestMgr>::Declare();
}

}  // namespace Vantor
