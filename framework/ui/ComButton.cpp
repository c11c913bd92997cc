/*
 * Switches a button between its looks and repeats its click while it is held. The look methods
 * swap sprites, fall back to a grey image effect when there is no grey sprite, and record the
 * result in imgState. Separately, OnPointerDown starts a hold that Update times and
 * ResetPointState ends.
 */
#include "framework/ui/ComButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "framework/helpers/ImageExtension.h"
#include "player/PlayerDataMgr.h"

using namespace engine::ui;

namespace {
// Frame times summed in single precision fall a hair short of a whole interval; without this
// slack a repeat would slip a frame later each time.
constexpr float kTimerSlack = 1e-4f;

// The gateway's checks without spending; with no save loaded there is nothing to compare with.
bool CanPayGold(const engine::BigInteger& num) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return !mgr || !mgr->data || mgr->CheckGold(num, false);
}
bool CanPayJewel(int num) {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return !mgr || !mgr->data || mgr->CheckJewel(num, false);
}
}  // namespace

Image* ComButton::image() {
    if (!_image) _image = engine::Handle<Image>(gameObject()->GetComponent<Image>());
    return _image.get();
}

Button* ComButton::button() {
    if (!_button) {
        Button* b = gameObject()->GetComponent<Button>();
        if (!b) b = gameObject()->AddComponent<Button>();
        _button = engine::Handle<Button>(b);
    }
    return _button.get();
}

void ComButton::HideMarker() {
    if (auto* m = m_MaxLevSprite.get()) m->SetActive(false);
}

void ComButton::SetNormal() {
    if (Image* img = image()) img->sprite = m_NormalSprite;
    // SetMaxLevSprite deactivates this object, so leaving that look has to activate it again.
    gameObject()->SetActive(true);
    HideMarker();
    // The grey effect is used only when there is no grey sprite, so only then is there an effect
    // to undo; a button already green has none.
    if (!m_GraySprite && imgState != ImgState::green) ImageExtension::SetNormal(image());
    imgState = ImgState::green;
}

void ComButton::SetGray() {
    gameObject()->SetActive(true);
    HideMarker();
    if (m_GraySprite) {
        if (Image* img = image()) img->sprite = m_GraySprite;
    } else {
        // The effect greys whatever sprite is shown, so the normal one is put back first in case
        // the orange one was showing.
        if (Image* img = image()) img->sprite = m_NormalSprite;
        ImageExtension::SetGray(image());
    }
    imgState = ImgState::gray;
}

void ComButton::ShowOtherColorBtn() {
    // Without an orange sprite the look and imgState stay as they were, and only the marker is
    // hidden.
    if (m_orangSprite) {
        if (Image* img = image()) img->sprite = m_orangSprite;
        gameObject()->SetActive(true);
        if (!m_GraySprite) ImageExtension::SetNormal(image());
        imgState = ImgState::ornge;
    }
    HideMarker();
}

void ComButton::SetMaxLevSprite() {
    engine::GameObject* marker = m_MaxLevSprite.get();
    // With no marker to take its place, the button stays visible in its present look.
    if (!marker) return;
    imgState = ImgState::maxLv;
    gameObject()->SetActive(false);
    marker->SetActive(true);
}

void ComButton::CheckGold(const engine::BigInteger& num) {
    bool enough = CanPayGold(num);
    // An affordable price changes nothing, so a caller must use SetNormal to clear an earlier
    // grey.
    if (!enough) SetGray();
}

void ComButton::CheckJewel(int num) {
    bool enough = CanPayJewel(num);
    if (!enough) SetGray();
}

void ComButton::SetNativeSize() {
    if (Image* img = image()) img->SetNativeSize();
}

void ComButton::ResetPointState() {
    m_isPressed = false;
    timePressStarted = 0;
}

void ComButton::Update() {
    if (!m_IsLinking || !m_isPressed) return;
    if (!button()->interactable()) {
        ResetPointState();
        return;
    }
    timePressStarted += engine::Time::deltaTime();
    if (timePressStarted >= durationThreshold - kTimerSlack) {
        button()->onClick().Invoke();
        // Steps back 0.1 s instead of to zero: with a threshold of 1 the first click comes after 1
        // s, the timer returns to 0.9, and the next follows 0.1 s later.
        timePressStarted = durationThreshold - 0.1f;
    }
}

void ComButton::OnPointerDown(PointerEventData&) {
    if (!button()->interactable()) return;
    m_isPressed = true;
    timePressStarted = 0;
}

void ComButton::OnPointerUp(PointerEventData&) { ResetPointState(); }

const char* ComButton::StateName(ImgState s) {
    switch (s) {
        case ImgState::gray: return "gray";
        case ImgState::green: return "green";
        case ImgState::ornge: return "ornge";
        case ImgState::maxLv: return "maxLv";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
