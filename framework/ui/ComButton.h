/*
 * Declares the shared button component, whose look and hold timing are independent of each other.
 * Callers set the look and listen through onClick, while pointer events and Update handle the
 * hold.
 */
#pragma once
// The common button: its looks (normal, grey, yellow, maximum level), affordability tests and
// repeated clicks while held. The looks never change whether the button can be pressed.
#include "engine/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Selectable.h"

enum class ImgState { gray = 0, green = 1, ornge = 2, maxLv = 3 };
enum class btnType { down = 0, up = 1, exit = 2, enter = 3 };

class ComButton : public engine::Component,
                  public engine::ui::IPointerDownHandler,
                  public engine::ui::IPointerUpHandler,
                  public engine::ui::IPointerClickHandler {
public:
    engine::ui::Sprite m_NormalSprite;
    engine::ui::Sprite m_orangSprite;
    engine::ui::Sprite m_GraySprite;
    // Separate object shown in place of the button at maximum level.
    engine::Handle<engine::GameObject> m_MaxLevSprite;
    // Enables repeated clicks while held; when false, Update returns at once.
    bool m_IsLinking = false;
    // Starts as green, so a first SetNormal does not touch the image effect.
    ImgState imgState = ImgState::green;
    bool m_isPressed = false;
    btnType isDown = btnType::up;
    btnType isEnter = btnType::exit;
    engine::Handle<engine::ui::Image> _image;
    engine::Handle<engine::ui::Button> _button;
    // Seconds held before the first repeat; later repeats come 0.1 s apart whatever this is.
    float durationThreshold = 1;
    float timePressStarted = 0;
    engine::Vector2 mousePos{0, 0};

    ComButton() { SetFrameHooks(true, false, false); }

    // Looked up on first use and then kept; null when the object has no image, so callers test it.
    engine::ui::Image* image();
    // Added to the object when there is none.
    engine::ui::Button* button();
    // May add the button component, so listeners can be attached to an object that has none yet.
    engine::ui::ButtonClickedEvent& onClick() { return button()->onClick(); }

    void SetNormal();
    void SetGray();
    void ShowOtherColorBtn();
    void SetYellowBtn() { ShowOtherColorBtn(); }
    void SetMaxLevSprite();
    void CheckGold(const engine::BigInteger& num);
    void CheckJewel(int num);
    void SetNativeSize();
    void ResetPointState();
    // Leaves the timer as it is, which does no harm because the next OnPointerDown zeroes it.
    void Stop() { m_isPressed = false; }

    // Drops a hold left over from before the object was disabled.
    void OnEnable() override { ResetPointState(); }
    void Update() override;
    void OnPointerDown(engine::ui::PointerEventData& e) override;
    void OnPointerUp(engine::ui::PointerEventData& e) override;
    void OnPointerClick(engine::ui::PointerEventData& e) override {}

    static const char* StateName(ImgState s);

private:
    void HideMarker();
};
