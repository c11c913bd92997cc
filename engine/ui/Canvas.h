#pragma once
// The root of a UI tree and its scaler. A screen-space canvas covers the screen: its rectangle is
// the screen size divided by the scale factor (in canvas units).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class CanvasScaler;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
public:
    Canvas() { SetFrameHooks(false, true, false); }

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    bool overrideSorting = false;  // nested canvases: use own sortingOrder
    float planeDistance = 100;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Canvas units to screen pixels (from the scaler on the root canvas; 1 without one).
    float scaleFactor() const;
    // The root canvas's size in canvas units.
    Vector2 size() const;
    // The sorting order that decides which canvas draws on top.
    int effectiveSortingOrder() const;
    // Sizes the root canvas's rectangle to the screen (on demand, and in late update whenever
    // the screen size, the scaler's settings, the hierarchy or the rectangle itself changed).
    void RefreshSize();
    // Refreshes every canvas size and runs every layout group now.
    static void ForceUpdateCanvases();

    void Awake() override { RefreshSize(); }
    void OnEnable() override { RefreshSize(); }
    void LateUpdate() override;

private:
    // What the last refresh depended on; a late update with the same inputs does nothing.
    // Compared as bytes (it has no padding): one comparison a frame.
    struct Inputs {
        uint64_t hierarchy = ~uint64_t{0};
        int32_t screenWidth = -1, screenHeight = -1, renderMode = 0, scalerOn = 0, scaleMode = 0, matchMode = 0;
        float match = 0, scaleFactor = 0, referenceWidth = 0, referenceHeight = 0;
        Vector2 anchorMin, anchorMax, sizeDelta;  // the rectangle as the refresh left it
    };
    Inputs CurrentInputs();

    Inputs last_;
    bool root_ = false;                     // valid while the hierarchy version is last_.hierarchy
    Handle<CanvasScaler> scaler_;           // the same
};

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

class CanvasScaler : public Component {
public:
    CanvasScaler() { SetFrameHooks(false, false, false); }

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 scales the canvas with the screen's width, 1 with its height; between: a log blend.
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize
    float referencePixelsPerUnit = 100;

    // The factor for a screen of this size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine::ui
