#pragma once
// The debug tools' registration: the interfaces this folder owns (debug/IDebugTools.h).
namespace Vantor {
void RegisterDebug();
}
