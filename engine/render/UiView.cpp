#include "engine/render/UiView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/world/Camera.h"

namespace engine::render {

// Where an element's local coordinates land on the screen, and its rectangle in them.
struct UiView::Frame {
    Vector2 origin;  // screen position of local (0, 0)
    Vector2 scale;   // screen pixels per local unit
    Vector2 rectMin, rectSize;
    Vector2 Apply(Vector2 q) const { return {origin.x + q.x * scale.x, origin.y + q.y * scale.y}; }
    PixelRect Screen() const {
        Vector2 a = Apply(rectMin), b = Apply(rectMin + rectSize);
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
};

namespace {

// The largest a widget over the mall is drawn, in screen pixels.
constexpr Vector2 kWorldWidgetMax{70, 44};

float GroupAlpha(const GameObject* go, float inherited) {
    for (auto& c : go->components())
        if (auto* g = dynamic_cast<const ui::CanvasGroup*>(c.get()); g && g->enabled())
            return (g->ignoreParentGroups ? 1.0f : inherited) * g->alpha;
    return inherited;
}

TextAlign HAlign(ui::TextAnchor a) {
    switch (a) {
    case ui::TextAnchor::UpperCenter: case ui::TextAnchor::MiddleCenter: case ui::TextAnchor::LowerCenter:
        return TextAlign::Center;
    case ui::TextAnchor::UpperRight: case ui::TextAnchor::MiddleRight: case ui::TextAnchor::LowerRight:
        return TextAlign::Right;
    default:
        return TextAlign::Left;
    }
}

TextVAlign VAlign(ui::TextAnchor a) {
    switch (a) {
    case ui::TextAnchor::MiddleLeft: case ui::TextAnchor::MiddleCenter: case ui::TextAnchor::MiddleRight:
        return TextVAlign::Middle;
    case ui::TextAnchor::LowerLeft: case ui::TextAnchor::LowerCenter: case ui::TextAnchor::LowerRight:
        return TextVAlign::Bottom;
    default:
        return TextVAlign::Top;
    }
}

bool HasTextBelow(const GameObject* go) {
    for (auto& ch : go->children()) {
        if (!ch->activeInHierarchy()) continue;
        if (ch->GetComponent<ui::Text>() || HasTextBelow(ch.get())) return true;
    }
    return false;
}

}  // namespace

void UiView::SetPressed(GameObject* widget) { pressed_ = Handle<GameObject>(widget); }

Rgba UiView::SpriteColour(const std::string& sprite) {
    // FNV-1a of the name picks a hue; soft colours keep texts readable on them.
    uint32_t h = 2166136261u;
    for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
    const float hue = static_cast<float>(h % 360) / 60.0f, s = 0.35f, v = 0.92f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c; g = x; break;
    case 1: r = x; g = c; break;
    case 2: g = c; b = x; break;
    case 3: g = x; b = c; break;
    case 4: r = x; b = c; break;
    default: r = c; b = x; break;
    }
    return Rgba::From({r + m, g + m, b + m, 1});
}

std::string UiView::StripRichText(const std::string& text) {
    static const char* const kTags[] = {"color", "/color", "b", "/b", "i", "/i", "size", "/size", "material", "/material"};
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string::npos) {
                std::string tag = text.substr(i + 1, close - i - 1);
                if (size_t eq = tag.find('='); eq != std::string::npos) tag.resize(eq);
                bool known = false;
                for (const char* k : kTags) known = known || tag == k;
                if (known) {
                    i = close;
                    continue;
                }
            }
        }
        out += text[i];
    }
    return out;
}

namespace {

constexpr Rgba kWindowBack{34, 44, 66, 255};
constexpr Rgba kFrameOuter{214, 178, 92, 255};
constexpr Rgba kFrameInner{14, 20, 34, 255};
constexpr Rgba kDim{0, 0, 0, 120};

bool Covers(const PixelRect& r, const Painter& p, float share) {
    return r.w >= static_cast<float>(p.width()) * share && r.h >= static_cast<float>(p.height()) * share;
}

// A full-screen dark see-through image: the dim a modal window brings along.
bool IsDim(const ui::Image* img, const PixelRect& r, const Painter& p) {
    if (!img || !img->enabled() || img->sprite) return false;
    const Color c = img->color;
    return Covers(r, p, 0.98f) && c.a < 0.9f && c.r + c.g + c.b < 0.15f;
}

void Frame3(Painter& p, const PixelRect& r) {
    p.OutlineRect(r, kFrameOuter);
    p.OutlineRect({r.x + 1, r.y + 1, r.w - 2, r.h - 2}, kFrameOuter);
    p.OutlineRect({r.x + 2, r.y + 2, r.w - 4, r.h - 4}, kFrameOuter.Scaled(0.7f));
    p.OutlineRect({r.x + 3, r.y + 3, r.w - 6, r.h - 6}, kFrameInner);
}

// A small picture's mark: a hill under a sun in a lighter frame (the build has no pictures).
void PictureMark(Painter& p, const PixelRect& r, Rgba c) {
    const float s = std::min(r.w, r.h) * 0.5f, cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
    const Rgba ink = c.Luminance() > 0.35f ? c.Scaled(0.72f) : c.Mix({255, 255, 255, c.a}, 0.45f);
    const Vector2 hill[3] = {{cx - s * 0.7f, cy - s * 0.45f}, {cx + s * 0.7f, cy - s * 0.45f}, {cx - s * 0.05f, cy + s * 0.25f}};
    p.FillConvex(hill, 3, ink);
    const float d = s * 0.3f;
    p.FillRect({cx + s * 0.25f, cy + s * 0.2f, d, d}, ink);
}

}  // namespace

PanelKind UiView::KindOf(GameObject* go) {
    if (!look_) return PanelKind::None;
    const uint64_t v = World::Get().HierarchyVersion();
    if (v != kindsVersion_) {
        kinds_.clear();
        kindsVersion_ = v;
    }
    for (const auto& [g, k] : kinds_)
        if (g == go) return k;
    const PanelKind k = look_->Kind(*go);
    kinds_.push_back({go, k});
    return k;
}

Rgba UiView::BackAt(float x, float y) const {
    for (auto it = backs_.rbegin(); it != backs_.rend(); ++it) {
        const PixelRect& b = it->first;
        if (x >= b.x && x <= b.x + b.w && y >= b.y && y <= b.y + b.h) return it->second;
    }
    return screenBack_;
}

void UiView::PrepareWindow(Painter& p, GameObject* go, const Frame& fr, PanelKind kind, float alpha) {
    // The window's parts: a dim it brings, a background (a large image), or neither.
    bool dim = false;
    GameObject* body = nullptr;
    float bodyArea = 0;
    PixelRect content{0, 0, 0, 0};
    auto consider = [&](GameObject* ch, const Frame& cf, auto& self, int depth) -> void {
        if (!ch->activeInHierarchy()) return;
        const PixelRect r = cf.Screen();
        auto* img = ch->GetComponent<ui::Image>();
        if (IsDim(img, r, p)) {
            dim = true;
            return;
        }
        const float area = r.w * r.h;
        if (img && img->enabled() && !img->sprite && img->color.a > 0.5f && area > bodyArea &&
            area >= 0.2f * static_cast<float>(p.width() * p.height())) {
            body = ch;
            bodyArea = area;
        }
        if (!img && depth == 0) {
            // A holder (a side of the window, a full-screen node): its images may be the
            // background; a full-screen one's parts are the content.
            const bool full = Covers(r, p, 0.98f);
            for (auto& g : ch->children()) {
                if (full) self(g.get(), ChildFrame(cf, g.get()), self, depth + 1);
                else if (auto* gi = g->GetComponent<ui::Image>(); gi && g->activeInHierarchy()) {
                    const PixelRect gr = ChildFrame(cf, g.get()).Screen();
                    if (gi->enabled() && !gi->sprite && gi->color.a > 0.5f && gr.w * gr.h > bodyArea &&
                        gr.w * gr.h >= 0.2f * static_cast<float>(p.width() * p.height()))
                        body = g.get(), bodyArea = gr.w * gr.h;
                }
            }
            if (full) return;
        }
        if (r.Empty() || Covers(r, p, 0.98f)) return;
        if (content.Empty()) content = r;
        else {
            const float x0 = std::min(content.x, r.x), y0 = std::min(content.y, r.y);
            const float x1 = std::max(content.x + content.w, r.x + r.w), y1 = std::max(content.y + content.h, r.y + r.h);
            content = {x0, y0, x1 - x0, y1 - y0};
        }
    };
    for (auto& ch : go->children()) consider(ch.get(), ChildFrame(fr, ch.get()), consider, 0);
    if (kind == PanelKind::Modal && !dim)
        p.FillRect({0, 0, static_cast<float>(p.width()), static_cast<float>(p.height())},
                   {kDim.r, kDim.g, kDim.b, static_cast<uint8_t>(kDim.a * alpha)});
    if (body) {
        bodies_.push_back(body);
        return;
    }
    if (content.Empty()) return;
    // No background of its own: one behind its content, a little larger.
    const PixelRect back{content.x - 12, content.y - 12, content.w + 24, content.h + 24};
    const Rgba c{kWindowBack.r, kWindowBack.g, kWindowBack.b, static_cast<uint8_t>(255 * alpha)};
    p.FillRect(back, c);
    if (alpha > 0.5f) Frame3(p, back);
    backs_.push_back({back, c});
}

void UiView::DrawElement(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit, bool& greyed) {
    if (r.Empty() || alpha <= 0.003f) return;
    if (auto* img = go->GetComponent<ui::Image>(); img && img->enabled()) {
        ++drawn_;
        const bool body = std::find(bodies_.begin(), bodies_.end(), go) != bodies_.end();
        Rgba c = img->sprite ? SpriteColour(img->sprite.name) : Rgba{255, 255, 255, 255};
        const Color tint = img->color;
        auto mul = [](uint8_t v, float k) { return static_cast<uint8_t>(std::lround(static_cast<float>(v) * Clamp01(k))); };
        c = {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(255, (body ? 1.0f : tint.a) * alpha)};
        const auto mat = img->material();
        const bool grey = img->hasOwnMaterial() && mat && !greyShader_.empty() && mat->shaderName() == greyShader_ &&
                          mat->GetInt("_IsGray") == -1;
        const auto* sel = go->GetComponent<ui::Selectable>();
        const bool button = sel && r.w >= 12 && r.h >= 12 && c.a >= 8;
        if (button && !img->sprite && c.r > 240 && c.g > 240 && c.b > 240) c = {232, 236, 244, c.a};  // a plain button
        if (grey || (sel && !sel->IsInteractable())) {
            greyed = true;
            c = c.Grey().Mix({150, 150, 150, c.a}, 0.6f);
        }
        const bool pressed = pressed_ && pressed_.get() == go;
        if (pressed) c = c.Scaled(0.7f);
        PixelRect shown = r;
        const float f = img->fillAmount();
        if (img->type == ui::ImageType::Filled || f < 1) {
            if (img->type != ui::ImageType::Filled || img->fillMethod == ui::FillMethod::Horizontal) {
                shown.w = r.w * f;
                if (img->fillOrigin == 1) shown.x = r.x + r.w - shown.w;
            } else {
                // Vertical and radial fills both show as a bar rising from the bottom (or top).
                shown.h = r.h * f;
                if (img->fillMethod == ui::FillMethod::Vertical && img->fillOrigin == 1) shown.y = r.y + r.h - shown.h;
            }
            // The bar's track, so an empty bar still shows where it is.
            if (f < 1 && c.a >= 8) p.FillRect(r, {30, 30, 40, static_cast<uint8_t>(90 * alpha)});
        }
        // Nearly clear images (touch catchers, faded-out looks) cost a blended fill of their
        // whole rectangle and show nothing.
        if (c.a >= 8) p.FillRect(shown, c);
        if (c.a >= 160) backs_.push_back({shown, c});
        if (body && alpha > 0.5f) Frame3(p, r);
        if (button) {
            // Raised: a light top and a dark bottom edge; greyed: flat; pressed: sunk.
            const Rgba lite = c.Mix({255, 255, 255, c.a}, 0.55f), dark = c.Scaled(0.45f);
            p.OutlineRect(r, dark);
            if (!greyed) {
                const Rgba top = pressed ? dark : lite, bottom = pressed ? lite : dark;
                p.FillRect({r.x + 1, r.y + r.h - 4, r.w - 2, 3}, top);
                p.FillRect({r.x + 1, r.y + 1, r.w - 2, 3}, bottom);
            }
        }
        // A small picture shows a picture's mark (the build has no pictures).
        if (img->sprite && r.w >= 24 && r.h >= 20 && r.w <= 260 && r.h <= 260 && !HasTextBelow(go) && c.a >= 60)
            PictureMark(p, r, c);
    }
    DrawText(p, go, r, alpha, pixelsPerUnit, greyed);
}

void UiView::DrawText(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit, bool greyed) {
    auto* t = go->GetComponent<ui::Text>();
    if (!t || !t->enabled() || t->text.empty()) return;
    ++drawn_;
    Rgba c = Rgba::From(t->color, alpha);
    // The layouts leave texts in colours that do not read on every background (dark grey on a
    // dark panel, gold on a light button): each is made to read on what lies under its middle.
    // A greyed widget's texts are dim on purpose.
    if (greyed) c = Rgba{72, 72, 72, c.a};
    else c = c.ReadableOn(BackAt(r.x + r.w * 0.5f, r.y + r.h * 0.5f));
    const int size = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * pixelsPerUnit));
    // Texts overflow their box a little in the game's layouts; give them a line of room.
    PixelRect box = r;
    if (box.h < static_cast<float>(size) * 1.3f) {
        const float grow = static_cast<float>(size) * 1.3f - box.h;
        box.h += grow;
        box.y -= grow * 0.5f;
    }
    TextAlign h = HAlign(t->alignment);
    TextVAlign v = VAlign(t->alignment);
    // A button's label left at the default corner is centred on the button.
    const GameObject* parent = go->parentObject();
    if (t->alignment == ui::TextAnchor::UpperLeft && parent && parent->GetComponent<ui::Selectable>()) {
        h = TextAlign::Center;
        v = TextVAlign::Middle;
    }
    p.Text(StripRichText(t->text), box, size, c, h, v);
}

UiView::Frame UiView::ChildFrame(const Frame& parent, GameObject* go) {
    Frame fr;
    if (auto* rt = go->rectTransform()) {
        const Vector2 amin{parent.rectMin.x + parent.rectSize.x * rt->anchorMin.x,
                           parent.rectMin.y + parent.rectSize.y * rt->anchorMin.y};
        const Vector2 amax{parent.rectMin.x + parent.rectSize.x * rt->anchorMax.x,
                           parent.rectMin.y + parent.rectSize.y * rt->anchorMax.y};
        const Vector2 size{amax.x - amin.x + rt->sizeDelta.x, amax.y - amin.y + rt->sizeDelta.y};
        const Vector2 ref{amin.x + (amax.x - amin.x) * rt->pivot.x, amin.y + (amax.y - amin.y) * rt->pivot.y};
        const Vector3 ls = rt->localScale();
        fr.origin = parent.Apply(ref + rt->anchoredPosition());
        fr.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
        fr.rectMin = {-rt->pivot.x * size.x, -rt->pivot.y * size.y};
        fr.rectSize = size;
    } else {
        const Vector3 ls = go->transform()->localScale();
        fr.origin = parent.Apply(go->transform()->localPosition().xy());
        fr.scale = {parent.scale.x * ls.x, parent.scale.y * ls.y};
        fr.rectMin = fr.rectSize = {0, 0};
    }
    return fr;
}

void UiView::DrawTree(Painter& p, GameObject* go, const Frame& parent, float alpha, bool root, bool greyed) {
    if (!go->activeInHierarchy()) return;
    const Frame fr = root ? parent : ChildFrame(parent, go);
    alpha = GroupAlpha(go, alpha);
    if (alpha <= 0.003f) return;
    const PixelRect r = fr.Screen();
    const size_t bodies = bodies_.size();
    if (const PanelKind kind = KindOf(go); kind != PanelKind::None) PrepareWindow(p, go, fr, kind, alpha);
    DrawElement(p, go, r, alpha, std::fabs(fr.scale.y), greyed);
    const auto* scroll = go->GetComponent<ui::ScrollRect>();
    bool clipped = false;
    if (scroll && scroll->enabled()) {
        PixelRect view = r;
        if (RectTransform* vp = scroll->viewport.get(); vp && vp->gameObject() != go && vp->parent() == go->transform())
            view = ChildFrame(fr, vp->gameObject()).Screen();  // the viewport is normally a direct child
        p.PushClip(view);
        clipped = true;
    }
    // A nested canvas is drawn in its place (the game's nested canvases sort with their panel).
    for (auto& ch : go->children()) DrawTree(p, ch.get(), fr, alpha, false, greyed);
    if (clipped) p.PopClip();
    bodies_.resize(std::min(bodies_.size(), bodies));
}

const std::vector<Handle<ui::Canvas>>& UiView::Canvases() {
    const uint64_t v = World::Get().HierarchyVersion();
    if (v != canvasesVersion_) {
        canvases_.clear();
        for (ui::Canvas* c : World::Get().FindObjectsOfType<ui::Canvas>(true)) canvases_.emplace_back(c);
        canvasesVersion_ = v;
    }
    return canvases_;
}

void UiView::DrawScreenCanvases(Painter& p) {
    drawn_ = 0;
    std::vector<ui::Canvas*> roots;
    for (const auto& h : Canvases())
        if (ui::Canvas* c = h.get(); c && c->isActiveAndEnabled() && !c->gameObject()->PendingDestroy() && c->isRootCanvas() &&
                                     c->renderMode != ui::RenderMode::WorldSpace)
            roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](ui::Canvas* a, ui::Canvas* b) {
        return a->effectiveSortingOrder() < b->effectiveSortingOrder();
    });
    for (ui::Canvas* c : roots) {
        RectTransform* rt = c->gameObject()->rectTransform();
        if (!rt) continue;
        c->RefreshSize();
        const float f = c->scaleFactor();
        const Vector2 s = c->size();
        Frame fr;
        fr.scale = {f, f};
        fr.origin = {rt->pivot.x * s.x * f, rt->pivot.y * s.y * f};
        fr.rectMin = {-rt->pivot.x * s.x, -rt->pivot.y * s.y};
        fr.rectSize = s;
        backs_.clear();
        bodies_.clear();
        DrawTree(p, c->gameObject(), fr, 1.0f, true, false);
    }
}

void UiView::DrawWorldTree(Painter& p, const Camera& cam, GameObject* go, float alpha, float shrink, Vector2 anchor) {
    if (!go->activeInHierarchy()) return;
    alpha = GroupAlpha(go, alpha);
    if (RectTransform* rt = go->rectTransform()) {
        // Widgets over the mall face the camera: placed at their projected centre, sized by
        // their world size at the camera's scale, whatever the camera's rotation.
        const Vector2 size = rt->rectSize();
        const Vector3 mid = rt->TransformPoint({(0.5f - rt->pivot.x) * size.x, (0.5f - rt->pivot.y) * size.y, 0});
        const Vector3 c = cam.WorldToScreenPoint(mid);
        const Vector3 ls = rt->lossyScale();
        float ppw = 0;  // screen pixels per world unit
        if (cam.orthographic) ppw = cam.orthographicSize > 0 ? static_cast<float>(cam.pixelHeight()) / (2 * cam.orthographicSize) : 0;
        else if (c.z > 1e-3f) ppw = static_cast<float>(cam.pixelHeight()) / (2 * std::tan(cam.fieldOfView * 0.00872665f) * c.z);
        if (c.z > 0 && ppw > 0) {
            const float w = size.x * std::fabs(ls.x) * ppw, h = size.y * std::fabs(ls.y) * ppw;
            PixelRect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
            // Widgets laid out in canvas units rather than world units (a bubble of 220 x 120)
            // would cover the mall: the first one too big for a marker is shrunk to one, about
            // its centre, and its children with it.
            if (shrink == 1 && (r.w > kWorldWidgetMax.x || r.h > kWorldWidgetMax.y)) {
                shrink = std::min(kWorldWidgetMax.x / std::max(r.w, 1.0f), kWorldWidgetMax.y / std::max(r.h, 1.0f));
                anchor = {c.x, c.y};
            }
            if (shrink != 1)
                r = {anchor.x + (r.x - anchor.x) * shrink, anchor.y + (r.y - anchor.y) * shrink, r.w * shrink, r.h * shrink};
            const float ppu = std::fabs(ls.y) * ppw * shrink;  // screen pixels per local unit
            bool greyed = false;
            if (r.x < p.width() && r.y < p.height() && r.x + r.w > 0 && r.y + r.h > 0)
                DrawElement(p, go, r, alpha, ppu, greyed);
        }
    }
    for (auto& ch : go->children()) DrawWorldTree(p, cam, ch.get(), alpha, shrink, anchor);
}

void UiView::DrawWorldCanvases(Painter& p, const Camera* camera) {
    if (!camera) return;
    for (const auto& h : Canvases())
        if (ui::Canvas* c = h.get(); c && c->isActiveAndEnabled() && !c->gameObject()->PendingDestroy() &&
                                     c->isRootCanvas() && c->renderMode == ui::RenderMode::WorldSpace)
            DrawWorldTree(p, *camera, c->gameObject(), 1.0f, 1.0f, {0, 0});
}

}  // namespace engine::render
