#include "framework/ui/IphoneXCutRact.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UiSeams.h"

void IphoneXCutRact::Awake() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    float h = UiSeams::GetStatusBarHeight ? UiSeams::GetStatusBarHeight() : 0.0f;
    if (!UiSeams::HasNotch || !UiSeams::HasNotch()) return;
    engine::Vector2 om = rt->offsetMax();
    rt->setOffsetMax({om.x, om.y - h * 0.5f});
}
