/*
 * Turns mouse calls into two streams: touch events queued for the game's input, and direct calls
 * to the UI's handlers. Down settles for the whole gesture whether it belongs to the UI or to the
 * world and which objects it concerns; Move and Up keep to that choice. The queue waits for
 * BeforeFrame, while handlers, scrolling and camera moves run at once, inside the call.
 */
#include "engine/render/PointerInput.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/Camera.h"
#include "engine/world/TouchCameraController.h"

namespace engine::render {

namespace {
constexpr int kFinger = 0;

ui::PointerEventData Event(Vector2 pos, Vector2 pressAt, Vector2 delta, GameObject* press, bool dragging) {
    ui::PointerEventData e;
    e.pointerId = kFinger;
    e.position = pos;
    e.pressPosition = pressAt;
    e.delta = delta;
    e.pointerPress = press;
    e.dragging = dragging;
    return e;
}

// Null without a main camera or when its object has no such controller; a pan or zoom is then
// dropped.
TouchCameraController* MainController() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject()->GetComponent<TouchCameraController>() : nullptr;
}
}  // namespace

void PointerInput::Queue(TouchPhase phase, Vector2 pos) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    e.phase = phase;
    e.position = pos;
    e.fingerId = kFinger;
    // Moves between two frames fold into one.
    if (phase == TouchPhase::Moved && !pending_.empty() && pending_.back().phase == TouchPhase::Moved) {
        // Only the newest position is kept: Began, Moved, Moved is held as two events. A move
        // behind a Began or Ended gets its own entry, which keeps the order.
        pending_.back().position = pos;
        return;
    }
    pending_.push_back(e);
}

void PointerInput::BeforeFrame() {
    // Moves, then at most one press or release; what follows a press or release waits a frame.
    bool edge = false;
    while (!pending_.empty() && !edge) {
        const InputEvent e = pending_.front();
        // Began and Ended are edges: a queue of Began, Moved, Ended takes two frames, the first
        // for Began alone, the second for the other two.
        edge = e.phase != TouchPhase::Moved && e.phase != TouchPhase::Stationary;
        Input::Inject(e);
        pending_.pop_front();
    }
}

ui::ScrollRect* PointerInput::ScrollUnder(GameObject* go) {
    // Climbs from the element itself through its parents. A disabled scroll view is passed over,
    // so an outer one can take the movement.
    for (GameObject* g = go; g; g = g->parentObject())
        if (auto* s = g->GetComponent<ui::ScrollRect>(); s && s->enabled()) return s;
    return nullptr;
}

void PointerInput::ScrollBy(ui::ScrollRect* s, Vector2 screenDelta) { s->DragBy(screenDelta); }

void PointerInput::Down(Vector2 pos) {
    // A second press without a release first ends the old gesture where the pointer was last seen,
    // so a held widget still gets its pointer-up.
    if (down_) Up(last_);
    down_ = true;
    dragging_ = false;
    pressAt_ = last_ = pos;
    Queue(TouchPhase::Began, pos);
    auto hits = ui::EventSystem::RaycastAll(pos);
    overUi_ = !hits.empty();
    hit_ = Handle<GameObject>(overUi_ ? hits.front() : nullptr);
    widget_ = {};
    dragTarget_ = {};
    scroll_ = Handle<ui::ScrollRect>(overUi_ ? ScrollUnder(hits.front()) : nullptr);
    if (!overUi_) return;
    ui::EventSystem::SetPointer(kFinger, pos);
    auto e = Event(pos, pos, {0, 0}, nullptr, false);
    widget_ = Handle<GameObject>(
        ui::ExecuteHierarchy<ui::IPointerDownHandler>(hits.front(), [&](ui::IPointerDownHandler& h) { h.OnPointerDown(e); }));
    // Nobody took the pointer-down: the object that would take the click counts as the held one,
    // so that it can be shown pressed.
    if (!widget_) widget_ = Handle<GameObject>(ui::HandlerObject<ui::IPointerClickHandler>(hits.front()));
}

void PointerInput::Move(Vector2 pos) {
    if (!down_) return;
    const Vector2 delta = pos - last_;
    last_ = pos;
    Queue(TouchPhase::Moved, pos);
    // Once begun, a drag stays one even when the pointer comes back within the threshold. What was
    // wandered before is not made up for: the first drag delta is just the latest step.
    if (!dragging_ && Vector2::Distance(pos, pressAt_) < dragThreshold) return;
    const bool started = !dragging_;
    dragging_ = true;
    if (!overUi_) {
        if (TouchCameraController* c = MainController()) c->Pan(delta);
        return;
    }
    ui::EventSystem::SetPointer(kFinger, pos);
    if (started && hit_) {
        // Looked for once, when the drag starts. A drag handler takes precedence over the scroll
        // view; without one, the movement goes to scroll_.
        dragTarget_ = Handle<GameObject>(ui::HandlerObject<ui::IDragHandler>(hit_.get()));
        if (GameObject* d = dragTarget_.get()) {
            auto e = Event(pos, pressAt_, delta, widget_.get(), true);
            for (auto* h : ui::HandlersOn<ui::IBeginDragHandler>(d)) h->OnBeginDrag(e);
        }
    }
    if (GameObject* d = dragTarget_.get()) {
        auto e = Event(pos, pressAt_, delta, widget_.get(), true);
        for (auto* h : ui::HandlersOn<ui::IDragHandler>(d)) h->OnDrag(e);
    } else if (ui::ScrollRect* s = scroll_.get()) {
        ScrollBy(s, delta);
    }
}

void PointerInput::Up(Vector2 pos) {
    if (!down_) return;
    down_ = false;
    Queue(TouchPhase::Ended, pos);
    if (!overUi_) return;
    auto e = Event(pos, pressAt_, pos - last_, widget_.get(), dragging_);
    if (GameObject* w = widget_.get())
        for (auto* h : ui::HandlersOn<ui::IPointerUpHandler>(w)) h->OnPointerUp(e);
    // A drag does not end in a click: a drag target gets its end event, and a drag that scrolled
    // ends without one.
    if (GameObject* d = dragTarget_.get()) {
        for (auto* h : ui::HandlersOn<ui::IEndDragHandler>(d)) h->OnEndDrag(e);
    } else if (!dragging_ && hit_) {
        // A click goes to the element pressed, when the release is still over it.
        bool still = false;
        // All hits and their parents are searched, so a release over a child of the pressed
        // element counts, and so does one where another element lies on top.
        for (GameObject* g : ui::EventSystem::RaycastAll(pos))
            for (GameObject* a = g; a && !still; a = a->parentObject()) still = a == hit_.get();
        if (still)
            ui::ExecuteHierarchy<ui::IPointerClickHandler>(hit_.get(), [&](ui::IPointerClickHandler& h) { h.OnPointerClick(e); });
    }
    ui::EventSystem::ReleasePointer(kFinger);
    hit_ = {};
    widget_ = {};
    dragTarget_ = {};
    scroll_ = {};
}

void PointerInput::Wheel(float steps, Vector2 pos) {
    auto hits = ui::EventSystem::RaycastAll(pos);
    if (!hits.empty()) {
        if (ui::ScrollRect* s = ScrollUnder(hits.front())) {
            float scale = 1;
            // Brings canvas units to screen pixels: one step of 60 units at a scale factor of 2
            // drags by 120 pixels.
            if (auto* canvas = s->gameObject()->GetComponentInParent<ui::Canvas>()) scale = canvas->scaleFactor();
            // Wheel up shows what lies above: the content moves down.
            ScrollBy(s, {0, -steps * scrollPerStep * scale});
        }
        // Over the UI the wheel stops here even without a scroll view, so the world behind does
        // not zoom.
        return;
    }
    if (TouchCameraController* c = MainController()) c->Zoom(steps * zoomPerStep);
}

}  // namespace engine::render
