#pragma once
// The panel layers and show modes of the panel manager.
namespace Vantor {

// Layer a panel is placed in, drawn from WorldToScreen (bottom) to Tips (top).
enum class UILevel { WorldToScreen = 0, Bottom = 1, View = 2, Dialog = 3, Front = 4, Guide = 5, Tips = 6 };

// What showing a panel does to the panels already shown.
enum class UIShowMode { DoNothing = 0, HideAll = 1, HideAllExceptTop = 2 };

}  // namespace Vantor
