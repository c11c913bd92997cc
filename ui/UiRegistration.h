#pragma once
// The screens' registration: panel types as they are built, and the screen interfaces this
// folder owns (ui/IScreens.h), served by stand-ins until their panels land.
namespace Vantor {
void RegisterUi();
}
