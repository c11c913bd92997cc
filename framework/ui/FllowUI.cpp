/*
 * Copies a UI target's position directly, and sends a scene target's through the screen service,
 * which needs a rect transform here.
 */
#include "framework/ui/FllowUI.h"

#include "engine/core/GameObject.h"
#include "framework/ui/IScreenServices.h"

void FllowUI::Update() {
    engine::Transform* t = fllowTran.get();
    if (!t) return;
    if (fllowType == FllowType::UI) {
        transform()->setPosition(t->position());
    } else if (auto* rt = gameObject()->rectTransform()) {
        Vantor::Served<IScreenServices>::Get().SetScreenPos(rt, t->position());
    }
}
