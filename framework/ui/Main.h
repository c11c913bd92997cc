#pragma once
// Feeds an object's world position to a material's vector property each frame.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

class Main : public engine::Component {
public:
    std::shared_ptr<engine::ui::Material> mat;
    engine::Handle<engine::Transform> m_targetObj;

    static constexpr const char* kProperty = "Vector3_B45F07CF";
    void Update() override;
};
