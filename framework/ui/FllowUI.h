#pragma once
// Keeps its element over a target: a UI object directly, or a scene object's screen point.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

enum class FllowType { sceneTrans = 0, UI = 1 };

class FllowUI : public engine::Component {
public:
    engine::Handle<engine::Transform> fllowTran;
    FllowType fllowType = FllowType::sceneTrans;

    FllowUI() { SetFrameHooks(true, false, false); }
    void SetFllowTrans(engine::Transform* t, FllowType type) {
        fllowTran = engine::Handle<engine::Transform>(t);
        fllowType = type;
    }
    void Update() override;
};
