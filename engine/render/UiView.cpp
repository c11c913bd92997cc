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

void UiView::DrawElement(Painter& p, GameObject* go, const PixelRect& r, float alpha, float pixelsPerUnit) {
    if (r.Empty() || alpha <= 0.003f) return;
    if (auto* img = go->GetComponent<ui::Image>(); img && img->enabled()) {
        ++drawn_;
        Rgba c = img->sprite ? SpriteColour(img->sprite.name) : Rgba{255, 255, 255, 255};
        const Color tint = img->color;
        auto mul = [](uint8_t v, float k) { return static_cast<uint8_t>(std::lround(static_cast<float>(v) * Clamp01(k))); };
        c = {mul(c.r, tint.r), mul(c.g, tint.g), mul(c.b, tint.b), mul(255, tint.a * alpha)};
        const auto mat = img->material();
        const bool grey = img->hasOwnMaterial() && mat && !greyShader_.empty() && mat->shaderName() == greyShader_ &&
                          mat->GetInt("_IsGray") == -1;
        const auto* sel = go->GetComponent<ui::Selectable>();
        if (grey || (sel && !sel->IsInteractable())) c = c.Grey();
        if (pressed_ && pressed_.get() == go) c = c.Scaled(0.7f);
        PixelRect shown = r;
        if (img->type == ui::ImageType::Filled) {
            const float f = img->fillAmount();
            if (img->fillMethod == ui::FillMethod::Horizontal) {
                shown.w = r.w * f;
                if (img->fillOrigin == 1) shown.x = r.x + r.w - shown.w;
            } else {
                // Vertical and radial fills both show as a bar rising from the bottom (or top).
                shown.h = r.h * f;
                if (img->fillMethod == ui::FillMethod::Vertical && img->fillOrigin == 1) shown.y = r.y + r.h - shown.h;
            }
        }
        // Nearly clear images (touch catchers, faded-out looks) cost a blended fill of their
        // whole rectangle and show nothing.
        if (c.a >= 8) p.FillRect(shown, c);
        if (c.a >= 160) backs_.push_back({shown, c});
        if (sel && sel->IsInteractable() && r.w >= 12 && r.h >= 12) p.OutlineRect(r, c.Scaled(0.6f));
        // A small icon shows its sprite's name, since the build has no pictures.
        if (img->sprite && r.w >= 28 && r.h >= 20 && r.w <= 260 && r.h <= 260 && !HasTextBelow(go))
            p.Text(img->sprite.name, r, std::max(9, static_cast<int>(std::min(r.h * 0.22f, 16.0f))),
                   Rgba{40, 40, 40, static_cast<uint8_t>(200 * alpha)}, TextAlign::Center, TextVAlign::Middle);
    }
    if (auto* t = go->GetComponent<ui::Text>(); t && t->enabled() && !t->text.empty()) {
        ++drawn_;
        Rgba c = Rgba::From(t->color, alpha);
        // The layouts leave many texts at the default dark grey on dark panels: a dark text on
        // a dark background is drawn light instead.
        const float cx = r.x + r.w * 0.5f, cy = r.y + r.h * 0.5f;
        for (auto it = backs_.rbegin(); it != backs_.rend(); ++it) {
            const PixelRect& b = it->first;
            if (cx < b.x || cx > b.x + b.w || cy < b.y || cy > b.y + b.h) continue;
            auto luma = [](Rgba v) { return (v.r * 30 + v.g * 59 + v.b * 11) / 100; };
            if (luma(it->second) < 90 && luma(c) < 90) c = {235, 235, 235, c.a};
            break;
        }
        const int size = static_cast<int>(std::lround(static_cast<float>(t->fontSize) * pixelsPerUnit));
        // Texts overflow their box a little in the game's layouts; give them a line of room.
        PixelRect box = r;
        if (box.h < static_cast<float>(size) * 1.3f) {
            const float grow = static_cast<float>(size) * 1.3f - box.h;
            box.h += grow;
            box.y -= grow * 0.5f;
        }
        p.Text(StripRichText(t->text), box, size, c, HAlign(t->alignment), VAlign(t->alignment));
    }
}

void UiView::DrawTree(Painter& p, GameObject* go, const Frame& parent, float alpha, bool root) {
    if (!go->activeInHierarchy()) return;
    Frame fr;
    if (root) {
        fr = parent;
    } else if (auto* rt = go->rectTransform()) {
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
    alpha = GroupAlpha(go, alpha);
    const PixelRect r = fr.Screen();
    DrawElement(p, go, r, alpha, std::fabs(fr.scale.y));
    const auto* scroll = go->GetComponent<ui::ScrollRect>();
    bool clipped = false;
    if (scroll && scroll->enabled()) {
        PixelRect view = r;
        if (RectTransform* vp = scroll->viewport.get(); vp && vp->gameObject() != go) {
            // The viewport is normally a direct child: place it from this frame.
            Frame tmp;
            const Vector2 amin{fr.rectMin.x + fr.rectSize.x * vp->anchorMin.x, fr.rectMin.y + fr.rectSize.y * vp->anchorMin.y};
            const Vector2 amax{fr.rectMin.x + fr.rectSize.x * vp->anchorMax.x, fr.rectMin.y + fr.rectSize.y * vp->anchorMax.y};
            const Vector2 size{amax.x - amin.x + vp->sizeDelta.x, amax.y - amin.y + vp->sizeDelta.y};
            const Vector2 ref{amin.x + (amax.x - amin.x) * vp->pivot.x, amin.y + (amax.y - amin.y) * vp->pivot.y};
            tmp.origin = fr.Apply(ref + vp->anchoredPosition());
            tmp.scale = fr.scale;
            tmp.rectMin = {-vp->pivot.x * size.x, -vp->pivot.y * size.y};
            tmp.rectSize = size;
            if (vp->parent() == go->transform()) view = tmp.Screen();
        }
        p.PushClip(view);
        clipped = true;
    }
    for (auto& ch : go->children()) {
        // A nested canvas is drawn in its place (the game's nested canvases sort with their panel).
        DrawTree(p, ch.get(), fr, alpha, false);
    }
    if (clipped) p.PopClip();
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
        DrawTree(p, c->gameObject(), fr, 1.0f, true);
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
            if (r.x < p.width() && r.y < p.height() && r.x + r.w > 0 && r.y + r.h > 0) DrawElement(p, go, r, alpha, ppu);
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
