/*
 * Computes positions for the children of a layout group and writes them straight into their rect
 * transforms. Each group gathers its eligible children in order, steps a cursor or a cell index
 * over them, and places them through one shared helper that measures x rightward and y downward
 * from the parent's top-left corner. Nothing is kept between runs, so each pass starts afresh from
 * the current children and settings.
 */
#include "engine/ui/LayoutGroup.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine::ui {

namespace {
std::vector<RectTransform*> LayoutChildren(const Component* c) {
    std::vector<RectTransform*> out;
    // Inactive children and those awaiting destruction take no slot, so the others close the gap.
    for (auto& ch : c->gameObject()->children())
        if (ch->activeSelf() && !ch->PendingDestroy())
            if (auto* rt = ch->rectTransform()) out.push_back(rt);
    return out;
}

void PlaceTopLeft(RectTransform* rt, float x, float y, Vector2 size) {
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->sizeDelta = size;
    // Local y points up, so the downward offset is negated, and the pivot's share of the size is
    // added. Size 100x50 at (10, 20) with a centred pivot gives (60, -45).
    rt->setAnchoredPosition({x + size.x * rt->pivot.x, -(y + size.y * (1 - rt->pivot.y))});
}
}  // namespace

int GridLayoutGroup::ColumnCount(int n) const {
    if (n <= 0) return 1;
    switch (constraint) {
        case GridConstraint::FixedColumnCount: return constraintCount > 0 ? constraintCount : 1;
        case GridConstraint::FixedRowCount: {
            int rows = constraintCount > 0 ? constraintCount : 1;
            // Rounds up so the rows suffice: 5 children in 2 rows need 3 columns.
            return (n + rows - 1) / rows;
        }
        case GridConstraint::Flexible: break;
    }
    float width = 0;
    if (auto* rt = gameObject()->rectTransform()) width = rt->rectSize().x;
    // The last column has no gap after it, so one spacing is added back. Width 320 without
    // padding, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the small addition keeps a
    // float result just under 3 from dropping to 2.
    float avail = width - static_cast<float>(padding.left + padding.right) + spacing.x;
    float step = cellSize.x + spacing.x;
    int cols = step > 0 ? static_cast<int>(std::floor(avail / step + 0.001f)) : n;
    // At least one column, as SetLayout divides by this count.
    return cols < 1 ? 1 : cols;
}

void GridLayoutGroup::SetLayout() {
    auto kids = LayoutChildren(this);
    int cols = ColumnCount(static_cast<int>(kids.size()));
    for (size_t i = 0; i < kids.size(); ++i) {
        int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        PlaceTopLeft(kids[i], static_cast<float>(padding.left) + static_cast<float>(col) * (cellSize.x + spacing.x),
                     static_cast<float>(padding.top) + static_cast<float>(row) * (cellSize.y + spacing.y), cellSize);
    }
}

void HorizontalLayoutGroup::SetLayout() {
    float x = static_cast<float>(padding.left);
    for (RectTransform* rt : LayoutChildren(this)) {
        // The child keeps its own sizeDelta as its size; only anchors and position change.
        PlaceTopLeft(rt, x, static_cast<float>(padding.top), rt->sizeDelta);
        x += rt->sizeDelta.x + spacing;
    }
}

void VerticalLayoutGroup::SetLayout() {
    float y = static_cast<float>(padding.top);
    for (RectTransform* rt : LayoutChildren(this)) {
        PlaceTopLeft(rt, static_cast<float>(padding.left), y, rt->sizeDelta);
        y += rt->sizeDelta.y + spacing;
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect || !rect->gameObject()) return;
    for (LayoutGroup* g : rect->gameObject()->GetComponentsInChildren<LayoutGroup>())
        if (g->enabled()) g->SetLayout();
}

}  // namespace engine::ui
