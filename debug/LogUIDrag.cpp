/*
 * Moves the icon with the pointer and runs ClickAction for a click that arrives while m_drag is
 * false.
 */
#include "debug/LogUIDrag.h"

#include "engine/core/Transform.h"

namespace {
engine::Vector3 World(const engine::ui::PointerEventData& e) { return {e.position.x, e.position.y, 0}; }
}  // namespace

void LogUIDrag::OnBeginDrag(engine::ui::PointerEventData& e) {
    // Held at x 110 with the icon at 100, the offset is -10, so dragging to 200 puts it at 190.
    m_offset = m_isPrecision ? transform()->position() - World(e) : engine::Vector3{0, 0, 0};
    m_drag = true;
}

void LogUIDrag::OnDrag(engine::ui::PointerEventData& e) {
    m_drag = true;
    transform()->setPosition(World(e) + m_offset);
}

void LogUIDrag::OnEndDrag(engine::ui::PointerEventData&) { m_drag = false; }

void LogUIDrag::OnPointerClick(engine::ui::PointerEventData&) {
    if (!m_drag && ClickAction) ClickAction();
}
