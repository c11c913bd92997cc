#pragma once
// Layout groups place the active children of their rectangle, every late update and on demand.
// Children are anchored at the parent's top-left corner and laid out from there.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class RectTransform;
}

namespace engine::ui {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
public:
    LayoutGroup() { SetFrameHooks(false, true, false); }
    RectOffset padding;
    virtual void SetLayout() = 0;
    void LateUpdate() override { SetLayout(); }
    void OnEnable() override { SetLayout(); }
};

enum class GridConstraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns used for n children.
    int ColumnCount(int n) const;
    void SetLayout() override;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void SetLayout() override;
};

class LayoutRebuilder {
public:
    // Runs the layout groups of this rectangle and below (active ones) now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
};

}  // namespace engine::ui
