/*
 * Keeps the rectangle of a root screen-space canvas equal to the screen size divided by its scale
 * factor. Nested canvases take scale and size from the root, found by walking up the parents.
 * LateUpdate snapshots what the size depends on and refreshes only when it differs from the last
 * snapshot, while ForceUpdateCanvases skips that comparison. CanvasScaler supplies the factor.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <cstring>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    // The search starts at the parent object, so a canvas can't find itself and the walk to the
    // root ends.
    GameObject* p = c->gameObject() ? c->gameObject()->parentObject() : nullptr;
    return p ? p->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) c = p;
    return const_cast<Canvas*>(c);
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) return 1;
    if (auto* s = root->gameObject()->GetComponent<CanvasScaler>(); s && s->enabled())
        return s->ComputeScaleFactor(static_cast<float>(Application::ScreenWidth()),
                                     static_cast<float>(Application::ScreenHeight()));
    return 1;
}

Vector2 Canvas::size() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode == RenderMode::WorldSpace) {
        if (auto* rt = root->gameObject()->rectTransform()) return rt->rectSize();
        return {};
    }
    float f = scaleFactor();
    // Guards the division against zero, negative and NaN factors. A 1920 by 1080 screen at factor
    // 1.5 gives a canvas of 1280 by 720.
    if (!(f > 0)) f = 1;
    return {static_cast<float>(Application::ScreenWidth()) / f, static_cast<float>(Application::ScreenHeight()) / f};
}

int Canvas::effectiveSortingOrder() const {
    // Climbs to the nearest canvas that overrides sorting, or to the root if none does.
    const Canvas* c = this;
    while (c && !c->isRootCanvas() && !c->overrideSorting) c = ParentCanvas(c);
    return c ? c->sortingOrder : 0;
}

void Canvas::RefreshSize() {
    if (!gameObject() || !isRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    if (auto* rt = gameObject()->rectTransform()) {
        // With both anchors on one point the parent's size adds nothing, so sizeDelta is the full
        // size.
        rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
        rt->sizeDelta = size();
    }
}

Canvas::Inputs Canvas::CurrentInputs() {
    Inputs in;
    GameObject* go = gameObject();
    in.hierarchy = World::Get().HierarchyVersion();
    // The parent walk and component lookup are repeated only when the hierarchy version moves;
    // other frames use the cached root_ and scaler_.
    if (in.hierarchy != last_.hierarchy) {
        // Components added or removed and re-parenting all move the version.
        root_ = isRootCanvas();
        scaler_ = Handle<CanvasScaler>(go->GetComponent<CanvasScaler>());
    }
    in.screenWidth = Application::ScreenWidth();
    in.screenHeight = Application::ScreenHeight();
    in.renderMode = static_cast<int32_t>(renderMode);
    if (CanvasScaler* s = scaler_.get(); s && s->enabled()) {
        in.scalerOn = 1;
        in.scaleMode = static_cast<int>(s->uiScaleMode);
        in.matchMode = static_cast<int>(s->screenMatchMode);
        in.match = s->matchWidthOrHeight;
        in.scaleFactor = s->scaleFactor;
        in.referenceWidth = s->referenceResolution.x;
        in.referenceHeight = s->referenceResolution.y;
    }
    if (auto* rt = go->rectTransform()) {
        in.anchorMin = rt->anchorMin;
        in.anchorMax = rt->anchorMax;
        in.sizeDelta = rt->sizeDelta;
    }
    return in;
}

void Canvas::LateUpdate() {
    static_assert(sizeof(Inputs) == 9 * sizeof(uint64_t), "no padding: compared as bytes");
    Inputs in = CurrentInputs();
    // Word by word, in line (a call to memcmp would cost more than the comparison).
    uint64_t now[9], before[9], diff = 0;
    std::memcpy(now, &in, sizeof now);
    std::memcpy(before, &last_, sizeof before);
    // Any differing bit leaves diff nonzero. Comparing bits also keeps an unchanged NaN from
    // forcing a refresh each frame, as a float comparison would.
    for (int i = 0; i < 9; ++i) diff |= now[i] ^ before[i];
    if (diff == 0) return;
    if (root_) RefreshSize();
    // Remember the rectangle as the refresh left it, so that a later change to it is seen.
    if (auto* rt = gameObject()->rectTransform()) {
        in.anchorMin = rt->anchorMin;
        in.anchorMax = rt->anchorMax;
        in.sizeDelta = rt->sizeDelta;
    }
    last_ = in;
}

void Canvas::ForceUpdateCanvases() {
    // Canvases go first, so that layout groups work with rectangles already resized.
    for (Canvas* c : World::Get().FindObjectsOfType<Canvas>()) c->RefreshSize();
    for (LayoutGroup* g : World::Get().FindObjectsOfType<LayoutGroup>()) g->SetLayout();
}

float CanvasScaler::ComputeScaleFactor(float w, float h) const {
    switch (uiScaleMode) {
        case ScaleMode::ConstantPixelSize:
        case ScaleMode::ConstantPhysicalSize: return scaleFactor > 0 ? scaleFactor : 1;
        case ScaleMode::ScaleWithScreenSize: break;
    }
    // Keeps both ratios positive, which the logarithms below need; the negated tests reject NaN
    // too.
    if (!(referenceResolution.x > 0) || !(referenceResolution.y > 0) || !(w > 0) || !(h > 0)) return 1;
    float rw = w / referenceResolution.x, rh = h / referenceResolution.y;
    switch (screenMatchMode) {
        // For a 1920 by 1080 reference on a 3840 by 1080 screen the ratios are 2 and 1: Expand
        // picks 1, Shrink picks 2.
        case ScreenMatchMode::Expand: return std::fmin(rw, rh);
        case ScreenMatchMode::Shrink: return std::fmax(rw, rh);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float m = Clamp01(matchWidthOrHeight);
    float logW = std::log2(rw), logH = std::log2(rh);
    // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, where a
    // plain average would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine::ui
