#pragma once
// Announces each newly unlocked customer card, one at a time, from the mall's queue of new
// cards. It waits while other panels are open; a tap sends the card flying to the main menu's
// card button and shows the next one.
#include <vector>

#include "engine/core/Math.h"

#include "framework/ui/PanelLayout.h"
#include "framework/ui/UIBase.h"

namespace engine::ui {
class Text;
class Button;
class Image;
class SkeletonGraphic;
class UIParticleSystem;
}  // namespace engine::ui

class UnlockNewCardPanelData : public UIDataBase {};

class UnlockCustomerPanel : public UIBase {
public:
    UnlockCustomerPanel();
    static std::vector<Vantor::WidgetDecl> Widgets();
    static constexpr float kTapDelay = 2.f;
    static constexpr float kRetry = 0.5f;
    static constexpr float kFlyTime = 1.5f;

    void Update() override;
    void OnTap();
    // Where a tapped card flies: the main menu's card button.
    engine::Vector3 FlightEnd() const;

    float _time = -1000.f;
    float curtime = -1000.f;
    bool checkShowUI = false;
    bool animator = false;
    int shownId = 0;

protected:
    void OnInit() override;
    void OnShow(UIDataPtr data) override;

private:
    void ShowCard();
    void SetCardShown(bool shown);
    engine::GameObject* content_obj = nullptr;
    engine::GameObject* effect_obj = nullptr;
    engine::GameObject* target_obj = nullptr;
    engine::ui::Text* tap_Text = nullptr;
    engine::ui::Text* name_Text = nullptr;
    engine::ui::Text* desc_Text = nullptr;
    engine::ui::SkeletonGraphic* spine = nullptr;
    engine::ui::UIParticleSystem* unlock_eff = nullptr;
    engine::ui::Image* frame_img = nullptr;
    std::vector<engine::GameObject*> stars;
    engine::ui::Button* tap_btn = nullptr;
    engine::ui::Button* bg_btn = nullptr;
};
