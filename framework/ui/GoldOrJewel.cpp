/*
 * Starts with the gold sprite. An empty sprite, or a call before Awake has found the image,
 * changes nothing.
 */
#include "framework/ui/GoldOrJewel.h"

#include "engine/core/GameObject.h"

void GoldOrJewel::Awake() {
    icon_img = engine::Handle<engine::ui::Image>(gameObject()->GetComponent<engine::ui::Image>());
    SetGold();
}

void GoldOrJewel::Set(const engine::ui::Sprite& s) {
    if (!s) return;
    if (auto* img = icon_img.get()) img->sprite = s;
}
