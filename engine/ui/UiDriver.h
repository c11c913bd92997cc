#pragma once
// Drives the shown panels as a player would, for tests and the play console: find a panel and a
// widget by name, press or hold it, type into a field, switch a toggle, read texts and looks.
// A player's press reaches only an active widget that can be hit (a raycast target on it or
// below, no canvas group above shutting raycasts off); the widget's own handlers then decide
// (a button ignores a click while it or a group above is not interactable). A programmatic
// click (button->onClick().Invoke()) bypasses all of this.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class PressResult { Pressed, NoPanel, NoWidget, Inactive, NotHittable, NotInteractable, NotPressable, Ambiguous, Covered, OutOfView };
const char* PressResultText(PressResult r);

struct WidgetLook {
    bool found = false;
    bool activeInHierarchy = false;
    bool interactable = false;  // a selectable on the widget, and the groups above
    std::string sprite;         // the image on the widget
    std::string texture;
    bool grey = false;          // its material uses the grey shader with "_IsGray" set
    float fillAmount = 1;
    Color color;
    std::string text;           // a text on the widget or below
    std::string state;          // filled by look readers (a game button's look name)
    bool outOfView = false;     // scrolled out of a scroll view above it: nothing of it shows
};

class UiDriver {
public:
    // The panel manager tells the driver which panel objects are shown, in showing order.
    using PanelLister = std::function<std::vector<GameObject*>()>;
    static void SetPanelLister(PanelLister lister);
    // Further sources of shown panels besides the panel manager (an overlay such as a debug
    // console), by name; an empty lister removes the source. Listed after the manager's panels.
    static void SetPanelSource(const std::string& name, PanelLister lister);
    // Extra readers fill game-specific parts of a look; one per name (set again to replace).
    using LookReader = std::function<void(GameObject* widget, WidgetLook& look)>;
    static void SetLookReader(const std::string& name, LookReader reader);
    // The material shader whose "_IsGray" property marks the grey look.
    static void SetGreyShaderName(std::string name);

    static std::vector<std::string> ShownPanels();
    // A shown panel by object name (case does not matter).
    static GameObject* FindPanel(const std::string& panel);
    // A widget below a shown panel by name or by path (inactive ones included). A path is names
    // joined by "/": the exact chain of children from the panel ("tabs/Toggle1_toggle"), or else
    // each name found anywhere below the one before ("mapItem1/green_Btn"). A name may carry an
    // index, "item[2]": the third object of that name (from 0, in tree order), which tells apart
    // list items made from one template.
    static GameObject* FindWidget(const std::string& panel, const std::string& widget);
    static GameObject* FindWidget(GameObject* root, const std::string& widget);
    // Every object a path names below `root`, in tree order.
    static std::vector<GameObject*> FindAll(GameObject* root, const std::string& path);
    // A short path that names `widget` alone below `root`: its name when unique, else the name
    // of the nearest ancestor that tells it apart and its own, else the outermost repeated
    // ancestor with its index (a list's row) and its own name, else its name with its index.
    static std::string PathOf(GameObject* root, GameObject* widget);
    // What covers a widget within its own shown panel wherever a finger may touch it (its centre
    // and spots spread over it; at each the top hit is neither the widget, nor inside it, nor one
    // of its parents, and takes presses itself), or null. A finger meets that instead.
    static GameObject* CoveredBy(GameObject* widget);
    // The backdrop of another shown panel that a finger meets instead of the widget wherever it
    // touches it: a pop-up's screen-wide button over the panels under it (the new-card pop-up over
    // the main menu), or null when some spot reaches the widget's own panel or something else.
    static GameObject* BackdropOver(GameObject* widget);
    // What of another shown panel lies on top where a finger touches the widget (its touch
    // point: the centre, unless that is clipped or covered within its own panel), or null. The
    // top hit's pressable object when it has one, else the top hit itself.
    static GameObject* PanelOver(GameObject* widget);
    // Whether the object takes a press or a pointer down itself.
    static bool Pressable(GameObject* widget);
    // The screen point a finger touches the widget at: its centre, or the first spot over it that
    // no other pressable of its panel covers; none when it is covered everywhere or has no rect.
    static std::optional<Vector2> TouchPoint(GameObject* widget);

    // Whether some spot of the widget shows through the viewports of the scroll views above it.
    static bool InView(GameObject* widget);

    // By panel and name: a bare name shared by several active widgets is Ambiguous (the panel's
    // `PathOf` names each); a widget covered within its panel is Covered; one scrolled out of
    // its scroll view is OutOfView (the player scrolls to it first).
    static PressResult Press(const std::string& panel, const std::string& widget);
    static PressResult Press(GameObject* widget);
    // Pointer down, then frames of game time pass (World::Step, 1/60 s each), then pointer up.
    static PressResult Hold(const std::string& panel, const std::string& widget, float seconds);
    static PressResult Hold(GameObject* widget, float seconds);
    // A finger's drag: pointer down on the widget, the pointer moves in `steps` even steps to the
    // screen point `to` (begin drag on the first, a drag event on each), then pointer up and end
    // drag. The drag goes to the first object from the widget upward that takes drag events; a
    // drag is no click. With no such object, a scroll view above the widget takes the drag: its
    // content follows the finger, as in the window.
    static PressResult Drag(GameObject* widget, Vector2 to, int steps = 5);
    // To the centre of another widget of the same panel, or to a screen point written "X,Y".
    static PressResult Drag(const std::string& panel, const std::string& widget, const std::string& to);
    // The centre of a widget on the screen (none when it is not under a screen-space canvas).
    static std::optional<Vector2> ScreenCenter(GameObject* widget);
    // Types the whole text (change event), then ends the edit (end-edit event).
    static PressResult SetInput(const std::string& panel, const std::string& widget, const std::string& text);
    // Taps the toggle when it is not already in that state.
    static PressResult SetToggle(const std::string& panel, const std::string& widget, bool on);

    static std::optional<std::string> ReadText(const std::string& panel, const std::string& widget);
    static WidgetLook Look(const std::string& panel, const std::string& widget);
    static WidgetLook Look(GameObject* widget);

    static void Reset();  // forgets the lister and readers (tests)
};

}  // namespace engine::ui
