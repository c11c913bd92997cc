/*
 * Finds widgets in the shown panels by name or path and works them the way a finger would.
 * Requests by name go through FindPanel and a widget search; presses then pass a row of checks
 * before pointer down, up and click are sent, and the result tells which check failed. Drags, text
 * entry and toggles follow the same pattern, and Look and ReadText report state without touching
 * it. The panel listers, look readers and grey shader name sit in one shared state, set up before
 * use. A gesture owns pointer 0 from its first event until it releases it.
 */
#include "engine/ui/UiDriver.h"

#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {
struct DriverState {
    UiDriver::PanelLister lister;
    std::map<std::string, UiDriver::PanelLister> sources;
    std::map<std::string, UiDriver::LookReader> readers;
    std::string greyShader;  // set by the game
};
// The state is built on first call, so registration works whatever the order of static
// initialization.
DriverState& D() {
    static DriverState s;
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Depth first with g itself included, so a parent wins over its descendants and an earlier
// sibling's subtree over a later sibling.
GameObject* FindByName(GameObject* g, const std::string& name) {
    if (g->name() == name) return g;
    for (auto& c : g->children())
        if (GameObject* f = FindByName(c.get(), name)) return f;
    return nullptr;
}

// One raycast target among the graphics is enough, so a button whose only graphic is on a child
// can still be hit.
bool Hittable(GameObject* w) {
    if (!CanvasGroup::GroupsBlockRaycasts(w)) return false;
    for (Graphic* g : w->GetComponentsInChildren<Graphic>())
        if (EventSystem::IsRaycastTarget(g)) return true;
    return false;
}

constexpr int kDriverPointer = 0;

void PointerAt(GameObject* w) {
    // A widget without a screen rectangle has no touch point, yet passes InView and CoveredBy; its
    // pointer is put at the origin.
    EventSystem::SetPointer(kDriverPointer, UiDriver::TouchPoint(w).value_or(Vector2{0, 0}));
}

// Checks what a person's finger needs; on success sends pointer down.
PressResult Begin(GameObject* w, PointerEventData& e, Handle<GameObject>& downTarget) {
    // The order decides which reason is reported when several apply. Interactability is not among
    // these checks: the handlers refuse by themselves, and End reports it afterwards.
    if (!w) return PressResult::NoWidget;
    if (!w->activeInHierarchy()) return PressResult::Inactive;
    if (!Hittable(w)) return PressResult::NotHittable;
    if (!UiDriver::InView(w)) return PressResult::OutOfView;
    if (UiDriver::CoveredBy(w)) return PressResult::Covered;
    if (!HandlerObject<IPointerClickHandler>(w) && !HandlerObject<IPointerDownHandler>(w))
        return PressResult::NotPressable;
    PointerAt(w);
    e.pointerId = kDriverPointer;
    e.position = e.pressPosition = EventSystem::PointerPosition(kDriverPointer).value_or(Vector2{});
    // Remembers who took the press, as that object, perhaps not w, must get the matching up event.
    // A handle is used because handlers may destroy it meanwhile.
    downTarget = Handle<GameObject>(
        ExecuteHierarchy<IPointerDownHandler>(w, [&](IPointerDownHandler& h) { h.OnPointerDown(e); }));
    e.pointerPress = downTarget.get();
    return PressResult::Pressed;
}

PressResult End(Handle<GameObject> widget, PointerEventData& e, Handle<GameObject> downTarget) {
    // The up event goes to whoever took the down event, even if the widget itself has gone. The
    // click needs the widget to be alive and active still, which the down or up handlers may have
    // changed.
    if (GameObject* d = downTarget.get())
        for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(d)) h->OnPointerUp(e);
    bool clicked = false;
    if (GameObject* w = widget.get(); w && w->activeInHierarchy())
        clicked = ExecuteHierarchy<IPointerClickHandler>(w, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    EventSystem::ReleasePointer(kDriverPointer);
    (void)clicked;
    // Looked up again because the click may have destroyed the widget, as a close button does with
    // its panel; that counts as pressed.
    GameObject* w = widget.get();
    if (w)
        if (Selectable* s = w->GetComponentInParent<Selectable>(); s && !s->IsInteractable())
            return PressResult::NotInteractable;
    return PressResult::Pressed;
}
}  // namespace

const char* PressResultText(PressResult r) {
    switch (r) {
        case PressResult::Pressed: return "pressed";
        case PressResult::NoPanel: return "no such panel is shown";
        case PressResult::NoWidget: return "no such widget";
        case PressResult::Inactive: return "the widget is not active";
        case PressResult::NotHittable: return "the widget can't be hit";
        case PressResult::NotInteractable: return "the widget is not interactable";
        case PressResult::NotPressable: return "the widget takes no press";
        case PressResult::Ambiguous: return "several shown widgets have that name (show PANEL gives each one's path)";
        case PressResult::Covered: return "something else of the panel covers the widget";
        case PressResult::OutOfView: return "the widget is scrolled out of its scroll view";
    }
    return "";
}

namespace {
// Lists the main lister's panels first, then those of the sources in name order. The order
// matters: FindPanel takes the first match, ShownPanelOf the last. Entries may be null, so callers
// test them.
std::vector<GameObject*> AllShown() {
    std::vector<GameObject*> out;
    if (D().lister) out = D().lister();
    for (auto& [name, l] : D().sources)
        for (GameObject* g : l()) out.push_back(g);
    return out;
}
}  // namespace

void UiDriver::SetPanelLister(PanelLister lister) { D().lister = std::move(lister); }
void UiDriver::SetPanelSource(const std::string& name, PanelLister lister) {
    // An empty lister removes the source, so the map holds only callable ones and AllShown can
    // call them untested.
    if (lister) D().sources[name] = std::move(lister);
    else D().sources.erase(name);
}
void UiDriver::SetLookReader(const std::string& name, LookReader reader) { D().readers[name] = std::move(reader); }
void UiDriver::SetGreyShaderName(std::string name) { D().greyShader = std::move(name); }
void UiDriver::Reset() {
    D().lister = nullptr;
    D().sources.clear();
    D().readers.clear();
}

std::vector<std::string> UiDriver::ShownPanels() {
    std::vector<std::string> out;
    for (GameObject* g : AllShown())
        if (g) out.push_back(g->name());
    return out;
}

GameObject* UiDriver::FindPanel(const std::string& panel) {
    // Panel names are matched without regard to case; widget names must match exactly.
    std::string want = Lower(panel);
    for (GameObject* g : AllShown())
        if (g && Lower(g->name()) == want) return g;
    return nullptr;
}

namespace {
struct Segment {
    std::string name;
    int index = -1;  // -1: every object of the name
};

// Splits at slashes and takes a trailing number in brackets as an index: "Row[2]/Buy" gives {Row,
// 2} and {Buy, -1}. Brackets without plain digits, as in "Row[x]", or without a name before them,
// as in "[2]", stay part of the name.
std::vector<Segment> ParsePath(const std::string& path) {
    std::vector<Segment> out;
    size_t start = 0;
    for (;;) {
        const size_t slash = path.find('/', start);
        Segment seg{path.substr(start, slash == std::string::npos ? std::string::npos : slash - start)};
        const size_t open = seg.name.size() > 2 && seg.name.back() == ']' ? seg.name.rfind('[') : std::string::npos;
        if (open != std::string::npos && open > 0) {
            const std::string digits = seg.name.substr(open + 1, seg.name.size() - open - 2);
            if (!digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                seg.index = std::atoi(digits.c_str());
                seg.name.resize(open);
            }
        }
        out.push_back(std::move(seg));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return out;
}

// Collects matches in depth-first order, which is the order indices count in. Unlike FindByName it
// leaves g itself out, and it skips objects about to be destroyed together with all below them.
void Below(GameObject* g, const std::string& name, std::vector<GameObject*>& out) {
    for (auto& c : g->children()) {
        if (c->PendingDestroy()) continue;
        if (c->name() == name) out.push_back(c.get());
        Below(c.get(), name, out);
    }
}

// An object counts as inside itself, which the cover checks rely on; a null g is inside nothing.
bool Inside(GameObject* g, GameObject* ancestor) {
    for (Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == ancestor) return true;
    return false;
}

// The widget a person's finger means by panel and name, or why there is none. A bare name
// shared by several shown widgets is ambiguous (a person would not know which one is meant);
// shared with hidden ones only, it means the one shown.
GameObject* ForFinger(const std::string& panel, const std::string& widget, PressResult& why) {
    GameObject* p = UiDriver::FindPanel(panel);
    if (!p) {
        why = PressResult::NoPanel;
        return nullptr;
    }
    // A path or an index already says which widget is meant, so the ambiguity test is for bare
    // names.
    if (widget.find_first_of("/[") == std::string::npos) {
        std::vector<GameObject*> shown;
        for (GameObject* g : UiDriver::FindAll(p, widget))
            if (g->activeInHierarchy()) shown.push_back(g);
        if (shown.size() > 1) {
            why = PressResult::Ambiguous;
            return nullptr;
        }
        if (shown.size() == 1) return shown.front();
    }
    // Also reached when a bare name has no shown match. A hidden widget is then returned, so the
    // caller can answer that it is inactive rather than missing.
    GameObject* w = UiDriver::FindWidget(p, widget);
    if (!w) why = PressResult::NoWidget;
    return w;
}
}  // namespace

std::vector<GameObject*> UiDriver::FindAll(GameObject* root, const std::string& path) {
    std::vector<GameObject*> current{root};
    if (!root || path.empty()) return {};
    for (const Segment& seg : ParsePath(path)) {
        std::vector<GameObject*> next;
        // The index counts separately below each object found so far: "Row/Buy[1]" takes the
        // second Buy of every Row. A Row with fewer of them adds nothing.
        for (GameObject* c : current) {
            std::vector<GameObject*> found;
            Below(c, seg.name, found);
            if (seg.index < 0) {
                next.insert(next.end(), found.begin(), found.end());
            } else if (static_cast<size_t>(seg.index) < found.size()) {
                next.push_back(found[static_cast<size_t>(seg.index)]);
            }
        }
        // Nested matches can reach one object twice.
        std::vector<GameObject*> unique;
        for (GameObject* g : next)
            if (std::find(unique.begin(), unique.end(), g) == unique.end()) unique.push_back(g);
        current = std::move(unique);
        if (current.empty()) break;
    }
    return current;
}

GameObject* UiDriver::FindWidget(GameObject* root, const std::string& widget) {
    if (!root) return nullptr;
    // An unindexed name or path is tried directly first; for a bare name this can also return the
    // root, which FindAll never does.
    if (widget.find('[') == std::string::npos) {
        if (widget.find('/') != std::string::npos) {
            if (Transform* t = root->transform()->Find(widget)) return t->gameObject();
        } else if (GameObject* g = FindByName(root, widget)) {
            return g;
        }
    }
    // Serves indexed paths, and paths that skip levels: FindAll lets a segment match at any depth
    // below the one before it.
    auto all = FindAll(root, widget);
    return all.empty() ? nullptr : all.front();
}

GameObject* UiDriver::FindWidget(const std::string& panel, const std::string& widget) {
    return FindWidget(FindPanel(panel), widget);
}

// Gives a short path that leads FindAll back to this very widget, trying the plainest forms first.
// With three Rows that each hold a Buy, "Buy" and "Row/Buy" both match three objects, so the
// second one becomes "Row[1]/Buy".
std::string UiDriver::PathOf(GameObject* root, GameObject* widget) {
    if (!root || !widget || widget == root) return widget ? widget->name() : "";
    auto alone = [&](const std::string& path) {
        auto all = FindAll(root, path);
        return all.size() == 1 && all.front() == widget;
    };
    auto indexed = [&](GameObject* g) {
        auto all = FindAll(root, g->name());
        const auto at = std::find(all.begin(), all.end(), g);
        return g->name() + "[" + std::to_string(at - all.begin()) + "]";
    };
    const std::string& name = widget->name();
    if (alone(name)) return name;
    std::vector<GameObject*> above;  // nearest first
    for (Transform* t = widget->transform()->parent(); t && t->gameObject() != root; t = t->parent())
        above.push_back(t->gameObject());
    for (GameObject* a : above)
        if (alone(a->name() + "/" + name)) return a->name() + "/" + name;
    // Rows of one template: the outermost repeated ancestor is the row itself.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (const std::string p = indexed(*it) + "/" + name; alone(p)) return p;
    // Last resort: the widget's place among all objects of its name, such as "Buy[4]".
    return indexed(widget);
}

namespace {
// Where a finger may touch a widget: its centre first, then spots spread over it (a full-screen
// background is tapped beside what lies on it).
std::vector<Vector2> TouchSpots(const ScreenRect& r) {
    // The centre comes first so it is preferred. For a rectangle from 100 to 300 the other spots
    // use 120, 200 and 280 on that axis, and the middle pair is skipped as it repeats the centre.
    std::vector<Vector2> spots{r.center()};
    for (float fy : {0.1f, 0.5f, 0.9f})
        for (float fx : {0.1f, 0.5f, 0.9f})
            if (fx != 0.5f || fy != 0.5f) spots.push_back({r.xMin + (r.xMax - r.xMin) * fx, r.yMin + (r.yMax - r.yMin) * fy});
    return spots;
}

// The pressable object of `panel` other than `w` (and its parents and children) that a touch at
// `at` meets instead of `w`, or null.
GameObject* CoverAt(GameObject* w, GameObject* panel, Vector2 at) {
    auto hits = EventSystem::RaycastAll(at);
    if (hits.empty()) return nullptr;
    GameObject* top = hits.front();
    // A hit outside the panel is no cover here; other panels are the business of BackdropOver and
    // PanelOver. Hits on the widget's own children or parents belong to the widget.
    if (!Inside(top, panel) || Inside(top, w) || Inside(w, top)) return nullptr;
    // Only another pressable element takes the finger's press away (a caption laid over a
    // button in a layout is not meant to stop it).
    GameObject* taker = HandlerObject<IPointerClickHandler>(top);
    if (!taker) taker = HandlerObject<IPointerDownHandler>(top);
    // When the press would go to an object that holds w, w is a part of that control and not
    // hidden by it.
    if (!taker || Inside(w, taker)) return nullptr;
    // Children of a layout group are placed apart by it: an overlap there is the layout's to
    // settle, not a cover.
    for (Transform* t = w->transform()->parent(); t; t = t->parent())
        if (Inside(taker, t->gameObject())) {
            if (t->gameObject()->GetComponent<LayoutGroup>()) return nullptr;
            // Stops at the nearest ancestor shared with the taker; a layout group further up does
            // not place these two against each other.
            break;
        }
    // Only what lies over the whole widget leaves the finger no room beside it (a card on a
    // full-screen background does not cover the background).
    auto rectOf = [](GameObject* g) {
        auto* rt = g->rectTransform();
        return rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    };
    const auto mine = rectOf(w), its = rectOf(taker);
    constexpr float e = 0.5f;
    // The taker must reach every edge to within half a pixel. For a widget starting at 100, one
    // starting at 100.3 still covers it, and one at 100.6 leaves it free. Widgets less than a
    // pixel wide or high are never counted as covered.
    if (!mine || !its || mine->size().x < 1 || mine->size().y < 1 || its->xMin > mine->xMin + e || its->yMin > mine->yMin + e || its->xMax < mine->xMax - e ||
        its->yMax < mine->yMax - e)
        return nullptr;
    return top;
}

bool ShowsThrough(GameObject* w, Vector2 at) { return EventSystem::ShowsThrough(w, at); }

// If the widget lies inside several listed objects, the one listed last is taken.
GameObject* ShownPanelOf(GameObject* w) {
    GameObject* panel = nullptr;
    for (GameObject* g : AllShown())
        if (g && Inside(w, g)) panel = g;
    return panel;
}
}  // namespace

// Picks the first spot that shows through and is not covered within the widget's own panel. None
// is returned when there is no rectangle, every spot is clipped, or each remaining one is covered.
std::optional<Vector2> UiDriver::TouchPoint(GameObject* w) {
    auto* rt = w ? w->rectTransform() : nullptr;
    auto rect = rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    if (!rect) return std::nullopt;
    GameObject* panel = ShownPanelOf(w);
    std::vector<Vector2> spots;
    for (Vector2 at : TouchSpots(*rect))
        if (ShowsThrough(w, at)) spots.push_back(at);
    if (spots.empty()) return std::nullopt;
    // Without a shown panel there is nothing to test covers against, so the first visible spot
    // will do.
    if (!panel) return spots.front();
    for (Vector2 at : spots)
        if (!CoverAt(w, panel, at)) return at;
    return std::nullopt;
}

// A single visible spot is enough, so a half-scrolled row still counts as in view.
bool UiDriver::InView(GameObject* w) {
    auto* rt = w ? w->rectTransform() : nullptr;
    auto rect = rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    if (!rect) return true;  // nothing on the screen to clip
    for (Vector2 at : TouchSpots(*rect))
        if (ShowsThrough(w, at)) return true;
    return false;
}

// Names a cover only if every visible spot is taken, and then the one met first. Null also comes
// back when no spot is visible, so callers ask InView first to tell the two apart.
GameObject* UiDriver::CoveredBy(GameObject* w) {
    GameObject* panel = ShownPanelOf(w);
    auto* rt = w ? w->rectTransform() : nullptr;
    auto rect = rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    if (!panel || !rect) return nullptr;
    GameObject* first = nullptr;
    for (Vector2 at : TouchSpots(*rect)) {
        if (!ShowsThrough(w, at)) continue;
        GameObject* cover = CoverAt(w, panel, at);
        if (!cover) return nullptr;
        if (!first) first = cover;
    }
    return first;
}

// Finds a full-screen button of another shown panel that lies over every visible spot of w. One
// spot where w's own panel is on top, nothing is hit, or something smaller is hit settles it as
// null.
GameObject* UiDriver::BackdropOver(GameObject* w) {
    GameObject* panel = ShownPanelOf(w);
    auto* rt = w ? w->rectTransform() : nullptr;
    auto rect = rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    if (!panel || !rect) return nullptr;
    const std::vector<GameObject*> shown = AllShown();
    GameObject* backdrop = nullptr;
    for (Vector2 at : TouchSpots(*rect)) {
        if (!ShowsThrough(w, at)) continue;
        auto hits = EventSystem::RaycastAll(at);
        if (hits.empty() || Inside(hits.front(), panel)) return nullptr;
        GameObject* top = hits.front();
        // The hit must belong to a listed panel; other objects on the screen don't count as a
        // backdrop.
        if (!std::any_of(shown.begin(), shown.end(), [&](GameObject* p) { return p && Inside(top, p); })) return nullptr;
        // Only a button spread over the whole screen: the dimmed background of a pop-up, which
        // takes every tap off what lies under it.
        GameObject* taker = HandlerObject<IPointerClickHandler>(top);
        auto* trt = taker ? taker->rectTransform() : nullptr;
        auto r = trt ? EventSystem::GetScreenRect(trt) : std::nullopt;
        constexpr float e = 1.0f;
        // Each edge may fall short of the screen's by one pixel, which absorbs rounding from
        // canvas scaling.
        if (!r || r->xMin > e || r->yMin > e || r->xMax < static_cast<float>(Application::ScreenWidth()) - e ||
            r->yMax < static_cast<float>(Application::ScreenHeight()) - e)
            return nullptr;
        if (!backdrop) backdrop = taker;
    }
    return backdrop;
}

// Looks at just the one spot a press would use, and accepts a cover of any size from another shown
// panel. TouchPoint has already avoided covers from the widget's own panel, so what is on top
// there comes from elsewhere.
GameObject* UiDriver::PanelOver(GameObject* w) {
    GameObject* panel = ShownPanelOf(w);
    const std::optional<Vector2> at = TouchPoint(w);
    if (!panel || !at) return nullptr;
    auto hits = EventSystem::RaycastAll(*at);
    if (hits.empty() || Inside(hits.front(), panel)) return nullptr;
    GameObject* top = hits.front();
    const std::vector<GameObject*> shown = AllShown();
    if (!std::any_of(shown.begin(), shown.end(), [&](GameObject* p) { return p && Inside(top, p); })) return nullptr;
    GameObject* taker = HandlerObject<IPointerClickHandler>(top);
    if (!taker) taker = HandlerObject<IPointerDownHandler>(top);
    // Prefers the object that would take the press; a plain graphic that merely blocks the touch
    // is returned as it is.
    return taker ? taker : top;
}

bool UiDriver::Pressable(GameObject* w) {
    return w && (!HandlersOn<IPointerClickHandler>(w).empty() || !HandlersOn<IPointerDownHandler>(w).empty());
}

// Sends down, up and click with no world step between them; Hold is the variant that lets frames
// pass.
PressResult UiDriver::Press(GameObject* w) {
    PointerEventData e;
    Handle<GameObject> down;
    PressResult r = Begin(w, e, down);
    if (r != PressResult::Pressed) return r;
    return End(Handle<GameObject>(w), e, down);
}

PressResult UiDriver::Press(const std::string& panel, const std::string& widget) {
    PressResult why = PressResult::Pressed;
    GameObject* w = ForFinger(panel, widget, why);
    return w ? Press(w) : why;
}

PressResult UiDriver::Hold(GameObject* w, float seconds) {
    PointerEventData e;
    Handle<GameObject> down;
    PressResult r = Begin(w, e, down);
    if (r != PressResult::Pressed) return r;
    // Taken before the frames run, since a step may destroy the widget; End accepts an empty
    // handle.
    Handle<GameObject> widget(w);
    // Adding a half rounds to the nearest frame: with a frame of 0.02 s, 0.075 s gives 3.75 + 0.5,
    // cut to 4 frames.
    int frames = static_cast<int>(seconds / World::kFrameDelta + 0.5f);
    for (int i = 0; i < frames; ++i) World::Get().Step(World::kFrameDelta);
    return End(widget, e, down);
}

PressResult UiDriver::Hold(const std::string& panel, const std::string& widget, float seconds) {
    PressResult why = PressResult::Pressed;
    GameObject* w = ForFinger(panel, widget, why);
    return w ? Hold(w, seconds) : why;
}

std::optional<Vector2> UiDriver::ScreenCenter(GameObject* w) {
    if (!w) return std::nullopt;
    auto* rt = w->rectTransform();
    auto r = rt ? EventSystem::GetScreenRect(rt) : std::nullopt;
    if (!r) return std::nullopt;
    return r->center();
}

PressResult UiDriver::Drag(GameObject* w, Vector2 to, int steps) {
    if (!w) return PressResult::NoWidget;
    if (!w->activeInHierarchy()) return PressResult::Inactive;
    if (!Hittable(w)) return PressResult::NotHittable;
    // A drag handler takes precedence; without one, the nearest enabled scroll view from w upwards
    // is moved instead.
    GameObject* dragTarget = HandlerObject<IDragHandler>(w);
    ScrollRect* scroll = nullptr;
    if (!dragTarget)
        for (GameObject* g = w; g && !scroll; g = g->parentObject())
            if (auto* s = g->GetComponent<ScrollRect>(); s && s->enabled()) scroll = s;
    if (!dragTarget && !scroll) return PressResult::NotPressable;
    if (!InView(w)) return PressResult::OutOfView;
    // Keeps the division by steps below valid and makes sure at least one move is sent.
    if (steps < 1) steps = 1;
    if (!dragTarget) {
        // The scroll view follows the finger; what it was put down on gets no click.
        PointerAt(w);
        const Vector2 from = EventSystem::PointerPosition(kDriverPointer).value_or(Vector2{});
        // DragBy fires the view's value event, whose listeners may destroy the view, so the loop
        // tests the handle before each step.
        Handle<ScrollRect> keep(scroll);
        Vector2 last = from;
        for (int i = 1; i <= steps && keep; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            // Positions are worked out from the start, not summed, so the last step lands on the
            // target. From 100 to 200 in 4 steps they are 125, 150, 175 and 200, with a delta of
            // 25 each.
            const Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            EventSystem::SetPointer(kDriverPointer, p);
            keep->DragBy({p.x - last.x, p.y - last.y});
            last = p;
        }
        EventSystem::ReleasePointer(kDriverPointer);
        return PressResult::Pressed;
    }
    PointerAt(w);
    const Vector2 from = EventSystem::PointerPosition(kDriverPointer).value_or(Vector2{});
    PointerEventData e;
    e.pointerId = kDriverPointer;
    e.position = e.pressPosition = from;
    Handle<GameObject> down(ExecuteHierarchy<IPointerDownHandler>(w, [&](IPointerDownHandler& h) { h.OnPointerDown(e); }));
    e.pointerPress = down.get();
    // The object that took the press and the one being dragged may differ, and either can vanish
    // in a handler, so each has its own handle.
    Handle<GameObject> drag(dragTarget);
    Vector2 last = from;
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 p{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
        EventSystem::SetPointer(kDriverPointer, p);
        e.position = p;
        e.delta = {p.x - last.x, p.y - last.y};
        last = p;
        GameObject* d = drag.get();
        // A target that is gone or hidden ends the moves early, but the closing events below still
        // go to whatever is left.
        if (!d || !d->activeInHierarchy()) break;
        // The begin event goes out with the first move, so it already carries that move's position
        // and delta.
        if (i == 1) {
            e.dragging = true;
            for (IBeginDragHandler* h : HandlersOn<IBeginDragHandler>(d)) h->OnBeginDrag(e);
        }
        // Looked up again because OnBeginDrag may have destroyed the target.
        if (GameObject* d2 = drag.get())
            for (IDragHandler* h : HandlersOn<IDragHandler>(d2)) h->OnDrag(e);
    }
    if (GameObject* d = down.get())
        for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(d)) h->OnPointerUp(e);
    if (GameObject* d = drag.get())
        for (IEndDragHandler* h : HandlersOn<IEndDragHandler>(d)) h->OnEndDrag(e);
    // Cleared after the up and end events, so their handlers can still see that this was a drag.
    // No click is sent on this path.
    e.dragging = false;
    EventSystem::ReleasePointer(kDriverPointer);
    return PressResult::Pressed;
}

PressResult UiDriver::Drag(const std::string& panel, const std::string& widget, const std::string& to) {
    GameObject* p = FindPanel(panel);
    if (!p) return PressResult::NoPanel;
    GameObject* w = FindWidget(p, widget);
    if (!w) return PressResult::NoWidget;
    Vector2 target{};
    // A comma marks a screen position such as "120,40"; anything else is the name of a widget in
    // the same panel, whose centre becomes the target.
    if (size_t comma = to.find(','); comma != std::string::npos) {
        char* end = nullptr;
        const std::string xs = to.substr(0, comma), ys = to.substr(comma + 1);
        target.x = std::strtof(xs.c_str(), &end);
        // Trailing characters leave end short of the terminator and are refused. The empty test is
        // needed as well, because strtof on an empty text gives 0 with end at the terminator.
        if (xs.empty() || *end) return PressResult::NoWidget;
        target.y = std::strtof(ys.c_str(), &end);
        if (ys.empty() || *end) return PressResult::NoWidget;
    } else {
        auto c = ScreenCenter(FindWidget(p, to));
        if (!c) return PressResult::NoWidget;
        target = *c;
    }
    return Drag(w, target);
}

PressResult UiDriver::SetInput(const std::string& panel, const std::string& widget, const std::string& text) {
    PressResult why = PressResult::Pressed;
    GameObject* w = ForFinger(panel, widget, why);
    if (!w) return why;
    // ForFinger can return a hidden widget, so activity is tested here.
    if (!w->activeInHierarchy()) return PressResult::Inactive;
    InputField* f = w->GetComponent<InputField>();
    if (!f) return PressResult::NotPressable;
    if (!Hittable(w)) return PressResult::NotHittable;
    if (!f->IsInteractable()) return PressResult::NotInteractable;
    // Writing the text runs onValueChanged, and a listener may destroy the field before the
    // end-edit event.
    Handle<InputField> keep(f);
    f->setText(text);
    // Passes the field's stored text, which may be shorter than the argument because of the
    // character limit. This event fires even when the text did not change.
    if (keep) keep->onEndEdit.Invoke(keep->text());
    return PressResult::Pressed;
}

PressResult UiDriver::SetToggle(const std::string& panel, const std::string& widget, bool on) {
    PressResult why = PressResult::Pressed;
    GameObject* w = ForFinger(panel, widget, why);
    if (!w) return why;
    Toggle* t = w->GetComponent<Toggle>();
    if (!t) return w->activeInHierarchy() ? PressResult::NotPressable : PressResult::Inactive;
    // A toggle already in the wanted state is left alone and counts as success, even if a finger
    // could not reach it now.
    if (t->isOn() == on) return PressResult::Pressed;
    // Changed by a real press, so the reach checks and the group's rules apply; a group that
    // forbids switching off can keep its last toggle on.
    return Press(w);
}

// Hidden widgets can be read too. An input field answers with its stored text, ahead of a Text on
// the same object or the first one found among its children.
std::optional<std::string> UiDriver::ReadText(const std::string& panel, const std::string& widget) {
    GameObject* w = FindWidget(panel, widget);
    if (!w) return std::nullopt;
    if (auto* f = w->GetComponent<InputField>()) return f->text();
    if (auto* t = w->GetComponent<Text>()) return t->text;
    auto texts = w->GetComponentsInChildren<Text>(true);
    if (texts.empty()) return std::nullopt;
    return texts.front()->text;
}

WidgetLook UiDriver::Look(GameObject* w) {
    WidgetLook look;
    if (!w) return look;
    look.found = true;
    look.activeInHierarchy = w->activeInHierarchy();
    if (auto* s = w->GetComponent<Selectable>()) look.interactable = s->IsInteractable();
    if (auto* img = w->GetComponent<Image>()) {
        look.sprite = img->sprite.name;
        look.texture = img->sprite.texture;
        look.fillAmount = img->fillAmount();
        look.color = img->color;
        auto m = img->material();
        // Grey needs an own material using the registered shader with its flag at -1; a material
        // the image does not own is never reported as grey.
        look.grey = img->hasOwnMaterial() && m && m->shaderName() == D().greyShader && m->GetInt("_IsGray") == -1;
    }
    // An inactive widget is not called out of view, so the two states stay distinct.
    look.outOfView = look.activeInHierarchy && !InView(w);
    if (auto* t = w->GetComponent<Text>()) look.text = t->text;
    else if (auto texts = w->GetComponentsInChildren<Text>(true); !texts.empty()) look.text = texts.front()->text;
    // Readers run last, in name order, when the general fields are already filled in.
    for (auto& [name, r] : D().readers)
        if (r) r(w, look);
    return look;
}

WidgetLook UiDriver::Look(const std::string& panel, const std::string& widget) {
    return Look(FindWidget(panel, widget));
}

}  // namespace engine::ui
