#pragma once
// Pointer callbacks for components on UI elements. A press sends down, then up, then click,
// each to the first object from the pressed element upward that has a handler of that kind.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerPress = nullptr;
    int clickCount = 1;
    bool dragging = false;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};

// The active, enabled handlers of kind H on one object.
template <class H>
std::vector<H*> HandlersOn(const GameObject* go) {
    std::vector<H*> out;
    if (!go || !go->activeInHierarchy()) return out;
    for (auto& c : go->components())
        if (H* h = ComponentCast<H>(c.get()); h && c->enabled()) out.push_back(h);
    return out;
}

// The first object from go upward with a handler of kind H (none when there is none).
template <class H>
GameObject* HandlerObject(GameObject* go) {
    for (GameObject* g = go; g; g = g->parentObject())
        if (!HandlersOn<H>(g).empty()) return g;
    return nullptr;
}

// Calls fn on every handler of kind H on the first object from go upward that has one.
template <class H, class F>
GameObject* ExecuteHierarchy(GameObject* go, F&& fn) {
    GameObject* target = HandlerObject<H>(go);
    if (!target) return nullptr;
    Handle<GameObject> keep(target);
    for (H* h : HandlersOn<H>(target)) {
        fn(*h);
        if (!keep) break;
    }
    return keep.get();
}

}  // namespace engine::ui
