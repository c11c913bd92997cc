/*
 * Answers where UI elements lie on the screen and which of them a point hits. The base is a
 * recursive walk that turns a transform chain into a local-to-screen mapping plus a local
 * rectangle; the rectangle, point conversion and placement queries are built on it. Hit-testing
 * filters the graphics by flags, rectangle and scroll view clipping, then sorts the survivors
 * topmost first. Injected pointer positions sit in one static table that is dropped when the world
 * it was filled in has been reset.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"

namespace engine::ui {

namespace {
struct PointerState {
    std::map<int, Vector2> pointers;
    // Registered in the world when a pointer is set, and used purely as a marker: once the world
    // no longer knows this id, the stored positions are stale. Zero means no marker is registered.
    World::HookId hook = 0;
};
PointerState& P() {
    static PointerState s;
    return s;
}
// Pointers belong to the world they were injected into: a reset world starts with none.
void Fresh() {
    PointerState& p = P();
    if (p.hook && !World::Get().HasHook(p.hook)) {
        p.pointers.clear();
        p.hook = 0;
    }
}

// Offset and per-axis scale only, which is why rotation has no effect on any result here.
struct Map {
    Vector2 origin;  // screen position of local (0, 0)
    Vector2 scale;   // screen pixels per local unit
    Vector2 Apply(Vector2 p) const { return {origin.x + p.x * scale.x, origin.y + p.y * scale.y}; }
};
struct Frame {
    Map map;
    Vector2 rectMin;  // the rectangle in local units
    Vector2 rectSize;
};

// Works from the root canvas down by recursion: the parent's frame is found first, then this
// element is placed in it. Empty when the chain reaches no root canvas or the root is in world
// space. A nested canvas is treated like any other element.
std::optional<Frame> FrameOf(const Transform* t) {
    if (!t || !t->gameObject()) return std::nullopt;
    if (auto* canvas = t->gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        if (canvas->renderMode == RenderMode::WorldSpace) return std::nullopt;
        auto* rt = t->gameObject()->rectTransform();
        if (!rt) return std::nullopt;
        // Brings the size up to date first, as a query can come before the canvas's late update
        // has seen a screen change.
        canvas->RefreshSize();
        float f = canvas->scaleFactor();
        Vector2 s = canvas->size();
        Frame fr;
        fr.map.scale = {f, f};
        // Local zero is the pivot, so its screen position is the pivot's share of the screen. With
        // a 960x540 canvas at factor 2 and a centred pivot, the origin is (960, 540) and the
        // rectangle starts at (-480, -270).
        fr.map.origin = {rt->pivot.x * s.x * f, rt->pivot.y * s.y * f};
        fr.rectMin = {-rt->pivot.x * s.x, -rt->pivot.y * s.y};
        fr.rectSize = s;
        return fr;
    }
    auto parent = FrameOf(t->parent());
    if (!parent) return std::nullopt;
    Vector3 ls = t->localScale();
    Frame fr;
    Vector2 pivotInParent;
    if (auto* rt = t->gameObject()->rectTransform()) {
        Vector2 amin{parent->rectMin.x + parent->rectSize.x * rt->anchorMin.x,
                     parent->rectMin.y + parent->rectSize.y * rt->anchorMin.y};
        Vector2 amax{parent->rectMin.x + parent->rectSize.x * rt->anchorMax.x,
                     parent->rectMin.y + parent->rectSize.y * rt->anchorMax.y};
        // sizeDelta is added to the span between the anchors, so with equal anchors it is the
        // whole size. The reference point lies between the anchors at the pivot's fraction, and
        // anchoredPosition offsets the pivot from there. On the canvas above, a 100x50 element
        // with anchors and pivot at (1, 1) and no offset has its pivot at (480, 270), which is
        // screen (1920, 1080).
        Vector2 size{amax.x - amin.x + rt->sizeDelta.x, amax.y - amin.y + rt->sizeDelta.y};
        Vector2 ref{amin.x + (amax.x - amin.x) * rt->pivot.x, amin.y + (amax.y - amin.y) * rt->pivot.y};
        pivotInParent = ref + rt->anchoredPosition();
        fr.rectMin = {-rt->pivot.x * size.x, -rt->pivot.y * size.y};
        fr.rectSize = size;
    } else {
        // A plain transform has no rectangle: it passes its position and scale on, and anchors
        // below it collapse to its origin.
        pivotInParent = {t->localPosition().x, t->localPosition().y};
        fr.rectMin = {0, 0};
        fr.rectSize = {0, 0};
    }
    fr.map.origin = parent->map.Apply(pivotInParent);
    fr.map.scale = {parent->map.scale.x * ls.x, parent->map.scale.y * ls.y};
    return fr;
}
}  // namespace

void EventSystem::SetPointer(int fingerId, Vector2 pos) {
    Fresh();
    PointerState& p = P();
    // The callback does nothing; registering it ties the table to the current world.
    if (!p.hook) p.hook = World::Get().AddHook(World::Phase::EndOfFrame, [] {});
    p.pointers[fingerId] = pos;
}

void EventSystem::ReleasePointer(int fingerId) {
    Fresh();
    P().pointers.erase(fingerId);
}

void EventSystem::ClearPointers() { P().pointers.clear(); }

std::optional<Vector2> EventSystem::PointerPosition(int fingerId) {
    Fresh();
    auto& m = P().pointers;
    auto it = m.find(fingerId);
    if (it == m.end()) return std::nullopt;
    return it->second;
}

bool EventSystem::IsPointerOverGameObject(int fingerId) {
    auto pos = PointerPosition(fingerId);
    return pos && !RaycastAll(*pos).empty();
}

std::optional<ScreenRect> EventSystem::GetScreenRect(const RectTransform* rect) {
    auto fr = FrameOf(rect);
    if (!fr) return std::nullopt;
    Vector2 a = fr->map.Apply(fr->rectMin);
    Vector2 b = fr->map.Apply(fr->rectMin + fr->rectSize);
    // A negative scale swaps the corners, so they are ordered again to keep min below max for
    // Contains.
    return ScreenRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::optional<Vector2> EventSystem::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 pos) {
    auto fr = FrameOf(rect);
    if (!fr || fr->map.scale.x == 0 || fr->map.scale.y == 0) return std::nullopt;
    return Vector2{(pos.x - fr->map.origin.x) / fr->map.scale.x, (pos.y - fr->map.origin.y) / fr->map.scale.y};
}

// Runs the placement backwards: screen point to parent units, centre to pivot, then pivot to
// anchored position. The anchor arithmetic must stay in step with FrameOf, or the element lands
// off the point.
std::optional<Vector3> EventSystem::PositionForCentreAt(const RectTransform* rect, Vector2 pos) {
    if (!rect) return std::nullopt;
    auto parent = FrameOf(rect->parent());
    if (!parent || parent->map.scale.x == 0 || parent->map.scale.y == 0) return std::nullopt;
    // The same placement FrameOf gives, solved for the anchored position.
    const Vector2 amin{parent->rectMin.x + parent->rectSize.x * rect->anchorMin.x,
                       parent->rectMin.y + parent->rectSize.y * rect->anchorMin.y};
    const Vector2 amax{parent->rectMin.x + parent->rectSize.x * rect->anchorMax.x,
                       parent->rectMin.y + parent->rectSize.y * rect->anchorMax.y};
    const Vector2 size{amax.x - amin.x + rect->sizeDelta.x, amax.y - amin.y + rect->sizeDelta.y};
    const Vector2 ref{amin.x + (amax.x - amin.x) * rect->pivot.x, amin.y + (amax.y - amin.y) * rect->pivot.y};
    const Vector3 ls = rect->localScale();
    // Measured in the parent's units, hence the element's own scale. A 100x40 element with pivot
    // (0, 0) and scale 2 has its centre at (100, 40) from the pivot.
    const Vector2 centreFromPivot{(0.5f - rect->pivot.x) * size.x * ls.x, (0.5f - rect->pivot.y) * size.y * ls.y};
    const Vector2 local{(pos.x - parent->map.origin.x) / parent->map.scale.x - centreFromPivot.x,
                        (pos.y - parent->map.origin.y) / parent->map.scale.y - centreFromPivot.y};
    const Vector2 anchored = local - ref;
    const Vector3 lp{anchored.x, anchored.y, rect->localPosition().z};
    const Transform* up = rect->parent();
    return up ? up->TransformPoint(lp) : lp;
}

bool EventSystem::ShowsThrough(GameObject* go, Vector2 pos) {
    // Starts at the parent, so a scroll view's own object is not clipped by its own viewport. A
    // view without a screen rectangle clips nothing.
    for (Transform* t = go ? go->transform()->parent() : nullptr; t; t = t->parent()) {
        auto* s = t->gameObject()->GetComponent<ScrollRect>();
        if (!s || !s->enabled()) continue;
        RectTransform* view = s->viewport.get();
        if (!view) view = t->gameObject()->rectTransform();
        auto r = view ? GetScreenRect(view) : std::nullopt;
        if (r && !r->Contains(pos)) return false;
    }
    return true;
}

bool EventSystem::IsRaycastTarget(const Graphic* g) {
    if (!g || !g->raycastTarget || !g->isActiveAndEnabled()) return false;
    Canvas* c = g->canvas();
    if (!c || !c->isActiveAndEnabled()) return false;
    return CanvasGroup::GroupsBlockRaycasts(g->gameObject());
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 pos) {
    struct Hit {
        GameObject* go;
        int order;
        size_t drawIndex;
    };
    std::vector<Hit> hits;
    auto graphics = World::Get().FindObjectsOfType<Graphic>();
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i];
        if (!IsRaycastTarget(g)) continue;
        auto* rt = g->gameObject()->rectTransform();
        auto r = rt ? GetScreenRect(rt) : std::nullopt;
        if (!r || !r->Contains(pos) || !ShowsThrough(g->gameObject(), pos)) continue;
        // The index in the search result stands in for draw order: a later graphic counts as drawn
        // on top, so it sorts first among equal canvas orders.
        hits.push_back({g->gameObject(), g->canvas()->effectiveSortingOrder(), i});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.drawIndex > b.drawIndex;
    });
    std::vector<GameObject*> out;
    for (auto& h : hits) out.push_back(h.go);
    return out;
}

}  // namespace engine::ui
