#include "framework/ui/FllowUI.h"

#include "engine/core/GameObject.h"
#include "framework/ui/UiSeams.h"

void FllowUI::Update() {
    engine::Transform* t = fllowTran.get();
    if (!t) return;
    if (fllowType == FllowType::UI) {
        transform()->setPosition(t->position());
    } else if (UiSeams::SetScreenPos) {
        if (auto* rt = gameObject()->rectTransform()) UiSeams::SetScreenPos(rt, t->position());
    }
}
