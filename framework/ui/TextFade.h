#pragma once
// Text effect: a top-to-bottom colour gradient per character and an optional drop shadow.
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"

class TextFade : public engine::ui::BaseMeshEffect {
public:
    engine::ui::Color32 topColor{255, 255, 255, 255};
    engine::ui::Color32 bottomColor{0, 0, 0, 255};
    bool useEffect = false;
    engine::Color effectColor{0, 0, 0, 0.5f};
    engine::Vector2 effectDistance{1, -1};
    int DefautlVertexNumPerFont = 6;

    void ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) override;
};
