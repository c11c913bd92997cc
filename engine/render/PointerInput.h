#pragma once
// The mouse as the player's finger. Every press, move and release becomes an injected touch
// (finger 0), so the world's tap handling sees what a phone would give it: a click is a tap, a
// held press a hold, a drag a drag. A press that lands on the UI also drives the widget directly
// (pointer down at the press, up and click at the release, drag events to a drag handler), a
// drag over a scroll view scrolls it, a drag over the world pans the camera controller, and the
// wheel scrolls the scroll view under the mouse or zooms the main camera's controller.
// Touch events reach the game one phase change per frame (a press and its release in the same
// frame would be lost to the world's tap test, which needs the press first).
#include <deque>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/world/Input.h"

namespace engine {
class GameObject;
class RectTransform;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace engine::render {

class PointerInput {
public:
    // Positions are the engine's screen pixels (origin bottom-left).
    void Down(Vector2 screen);
    void Move(Vector2 screen);
    void Up(Vector2 screen);
    // Positive: away from the player (zoom in / scroll up).
    void Wheel(float steps, Vector2 screen);

    // Called before each game frame: hands the queued touch events to the input for that frame.
    void BeforeFrame();

    bool down() const { return down_; }
    // The widget the finger holds (drawn pressed), or none.
    GameObject* pressedWidget() const { return widget_.get(); }
    // The topmost UI element under the press while the finger is down (none over the world).
    GameObject* pressHit() const { return hit_.get(); }
    size_t pendingEvents() const { return pending_.size(); }

    float dragThreshold = 10;   // pixels a press may wander and still be a click
    float zoomPerStep = 1;      // orthographic size per wheel step
    float scrollPerStep = 60;   // canvas units per wheel step

private:
    void Queue(TouchPhase phase, Vector2 pos);
    static ui::ScrollRect* ScrollUnder(GameObject* go);
    static void ScrollBy(ui::ScrollRect* s, Vector2 screenDelta);

    std::deque<InputEvent> pending_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 pressAt_, last_;
    Handle<GameObject> hit_;        // the topmost UI element under the press
    Handle<GameObject> widget_;     // the object that took the pointer-down
    Handle<GameObject> dragTarget_; // the object taking drag events, once dragging
    Handle<ui::ScrollRect> scroll_; // the scroll view the press began in
    bool overUi_ = false;
};

}  // namespace engine::render
