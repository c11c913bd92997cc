#include "debug/DebugRegistration.h"

#include "debug/IDebugTools.h"

namespace Vantor {

void RegisterDebug() {
    Served<IDebugConsole>::Declare();
    Served<IInputTestMgr>::Declare();
}

}  // namespace Vantor
