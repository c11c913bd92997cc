/*
 * On a notched device, pulls the top edge down by half the status-bar height: 80 units lower
 * offsetMax.y by 40.
 */
#include "framework/ui/IphoneXCutRact.h"

#include "engine/core/GameObject.h"
#include "framework/ui/IScreenServices.h"

void IphoneXCutRact::Awake() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    IScreenServices& screen = Vantor::Served<IScreenServices>::Get();
    float h = screen.GetStatusBarHeight();
    if (!screen.HasNotch()) return;
    engine::Vector2 om = rt->offsetMax();
    rt->setOffsetMax({om.x, om.y - h * 0.5f});
}
