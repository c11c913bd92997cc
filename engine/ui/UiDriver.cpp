#include "engine/ui/UiDriver.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {
struct DriverState {
    UiDriver::PanelLister lister;
    std::map<std::string, UiDriver::PanelLister> sources;
    std::map<std::string, UiDriver::LookReader> readers;
    std::string greyShader;  // set by the game
};
DriverState& D() {
    static DriverState s;
    return s;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

GameObject* FindByName(GameObject* g, const std::string& name) {
    if (g->name() == name) return g;
    for (auto& c : g->children())
        if (GameObject* f = FindByName(c.get(), name)) return f;
    return nullptr;
}

bool Hittable(GameObject* w) {
    if (!CanvasGroup::GroupsBlockRaycasts(w)) return false;
    for (Graphic* g : w->GetComponentsInChildren<Graphic>())
        if (EventSystem::IsRaycastTarget(g)) return true;
    return false;
}

constexpr int kDriverPointer = 0;

void PointerAt(GameObject* w) {
    Vector2 pos{0, 0};
    if (auto* rt = w->rectTransform())
        if (auto r = EventSystem::GetScreenRect(rt)) pos = r->center();
    EventSystem::SetPointer(kDriverPointer, pos);
}

// Checks what a person's finger needs; on success sends pointer down.
PressResult Begin(GameObject* w, PointerEventData& e, Handle<GameObject>& downTarget) {
    if (!w) return PressResult::NoWidget;
    if (!w->activeInHierarchy()) return PressResult::Inactive;
    if (!Hittable(w)) return PressResult::NotHittable;
    if (!HandlerObject<IPointerClickHandler>(w) && !HandlerObject<IPointerDownHandler>(w))
        return PressResult::NotPressable;
    PointerAt(w);
    e.pointerId = kDriverPointer;
    e.position = e.pressPosition = EventSystem::PointerPosition(kDriverPointer).value_or(Vector2{});
    downTarget = Handle<GameObject>(
        ExecuteHierarchy<IPointerDownHandler>(w, [&](IPointerDownHandler& h) { h.OnPointerDown(e); }));
    e.pointerPress = downTarget.get();
    return PressResult::Pressed;
}

PressResult End(Handle<GameObject> widget, PointerEventData& e, Handle<GameObject> downTarget) {
    if (GameObject* d = downTarget.get())
        for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(d)) h->OnPointerUp(e);
    bool clicked = false;
    if (GameObject* w = widget.get(); w && w->activeInHierarchy())
        clicked = ExecuteHierarchy<IPointerClickHandler>(w, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    EventSystem::ReleasePointer(kDriverPointer);
    (void)clicked;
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
    }
    return "";
}

namespace {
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
    std::string want = Lower(panel);
    for (GameObject* g : AllShown())
        if (g && Lower(g->name()) == want) return g;
    return nullptr;
}

GameObject* UiDriver::FindWidget(GameObject* root, const std::string& widget) {
    if (!root) return nullptr;
    if (widget.find('/') != std::string::npos) {
        Transform* t = root->transform()->Find(widget);
        return t ? t->gameObject() : nullptr;
    }
    return FindByName(root, widget);
}

GameObject* UiDriver::FindWidget(const std::string& panel, const std::string& widget) {
    return FindWidget(FindPanel(panel), widget);
}

PressResult UiDriver::Press(GameObject* w) {
    PointerEventData e;
    Handle<GameObject> down;
    PressResult r = Begin(w, e, down);
    if (r != PressResult::Pressed) return r;
    return End(Handle<GameObject>(w), e, down);
}

PressResult UiDriver::Press(const std::string& panel, const std::string& widget) {
    GameObject* p = FindPanel(panel);
    if (!p) return PressResult::NoPanel;
    return Press(FindWidget(p, widget));
}

PressResult UiDriver::Hold(GameObject* w, float seconds) {
    PointerEventData e;
    Handle<GameObject> down;
    PressResult r = Begin(w, e, down);
    if (r != PressResult::Pressed) return r;
    Handle<GameObject> widget(w);
    int frames = static_cast<int>(seconds / World::kFrameDelta + 0.5f);
    for (int i = 0; i < frames; ++i) World::Get().Step(World::kFrameDelta);
    return End(widget, e, down);
}

PressResult UiDriver::Hold(const std::string& panel, const std::string& widget, float seconds) {
    GameObject* p = FindPanel(panel);
    if (!p) return PressResult::NoPanel;
    return Hold(FindWidget(p, widget), seconds);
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
    GameObject* dragTarget = HandlerObject<IDragHandler>(w);
    if (!dragTarget) return PressResult::NotPressable;
    if (steps < 1) steps = 1;
    PointerAt(w);
    const Vector2 from = EventSystem::PointerPosition(kDriverPointer).value_or(Vector2{});
    PointerEventData e;
    e.pointerId = kDriverPointer;
    e.position = e.pressPosition = from;
    Handle<GameObject> down(ExecuteHierarchy<IPointerDownHandler>(w, [&](IPointerDownHandler& h) { h.OnPointerDown(e); }));
    e.pointerPress = down.get();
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
        if (!d || !d->activeInHierarchy()) break;
        if (i == 1) {
            e.dragging = true;
            for (IBeginDragHandler* h : HandlersOn<IBeginDragHandler>(d)) h->OnBeginDrag(e);
        }
        if (GameObject* d2 = drag.get())
            for (IDragHandler* h : HandlersOn<IDragHandler>(d2)) h->OnDrag(e);
    }
    if (GameObject* d = down.get())
        for (IPointerUpHandler* h : HandlersOn<IPointerUpHandler>(d)) h->OnPointerUp(e);
    if (GameObject* d = drag.get())
        for (IEndDragHandler* h : HandlersOn<IEndDragHandler>(d)) h->OnEndDrag(e);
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
    if (size_t comma = to.find(','); comma != std::string::npos) {
        char* end = nullptr;
        const std::string xs = to.substr(0, comma), ys = to.substr(comma + 1);
        target.x = std::strtof(xs.c_str(), &end);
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
    GameObject* p = FindPanel(panel);
    if (!p) return PressResult::NoPanel;
    GameObject* w = FindWidget(p, widget);
    if (!w) return PressResult::NoWidget;
    if (!w->activeInHierarchy()) return PressResult::Inactive;
    InputField* f = w->GetComponent<InputField>();
    if (!f) return PressResult::NotPressable;
    if (!Hittable(w)) return PressResult::NotHittable;
    if (!f->IsInteractable()) return PressResult::NotInteractable;
    Handle<InputField> keep(f);
    f->setText(text);
    if (keep) keep->onEndEdit.Invoke(keep->text());
    return PressResult::Pressed;
}

PressResult UiDriver::SetToggle(const std::string& panel, const std::string& widget, bool on) {
    GameObject* p = FindPanel(panel);
    if (!p) return PressResult::NoPanel;
    GameObject* w = FindWidget(p, widget);
    if (!w) return PressResult::NoWidget;
    Toggle* t = w->GetComponent<Toggle>();
    if (!t) return w->activeInHierarchy() ? PressResult::NotPressable : PressResult::Inactive;
    if (t->isOn() == on) return PressResult::Pressed;
    return Press(w);
}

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
        look.grey = img->hasOwnMaterial() && m && m->shaderName() == D().greyShader && m->GetInt("_IsGray") == -1;
    }
    if (auto* t = w->GetComponent<Text>()) look.text = t->text;
    else if (auto texts = w->GetComponentsInChildren<Text>(true); !texts.empty()) look.text = texts.front()->text;
    for (auto& [name, r] : D().readers)
        if (r) r(w, look);
    return look;
}

WidgetLook UiDriver::Look(const std::string& panel, const std::string& widget) {
    return Look(FindWidget(panel, widget));
}

}  // namespace engine::ui
