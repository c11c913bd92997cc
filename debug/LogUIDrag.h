#pragma once
// The console's small icon: it follows a dragging finger (keeping where on the icon it was
// held when precise) and opens the console on a tap that is not the end of a drag. The canvas
// is an overlay, so screen points are world points.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"

class LogUIDrag : public engine::Component,
                  public engine::ui::IPointerClickHandler,
                  public engine::ui::IBeginDragHandler,
                  public engine::ui::IDragHandler,
                  public engine::ui::IEndDragHandler {
public:
    LogUIDrag() { SetFrameHooks(false, false, false); }

    bool m_isPrecision = true;
    engine::Vector3 m_offset{0, 0, 0};
    bool m_drag = false;
    std::function<void()> ClickAction;

    void OnBeginDrag(engine::ui::PointerEventData& e) override;
    void OnDrag(engine::ui::PointerEventData& e) override;
    void OnEndDrag(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override;
};
