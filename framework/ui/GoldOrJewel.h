#pragma once
// Currency icon: shows the gold, gem or star sprite in the image on its object.
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"

class GoldOrJewel : public engine::Component {
public:
    engine::Handle<engine::ui::Image> icon_img;
    engine::ui::Sprite gold_icon;
    engine::ui::Sprite jewel_icon;
    engine::ui::Sprite start_icon;

    GoldOrJewel() { SetFrameHooks(false, false, false); }
    void Awake() override;
    void SetGold() { Set(gold_icon); }
    void SetJewel() { Set(jewel_icon); }
    void Setstart() { Set(start_icon); }

private:
    void Set(const engine::ui::Sprite& s);
};
