/*
 * Shows newly unlocked cards from a shared queue of card ids, one after another. ShowCard reads
 * the front id and fills in the texts, figure, stars and frame; OnTap removes that id, starts the
 * flight and calls ShowCard again on landing, until the queue is empty and the panel closes. While
 * other panels are open, ShowCard hides the card and sets checkShowUI, and Update retries on a
 * timer. The flag animator marks a flight under way, and _time holds the moment the current card
 * appeared.
 */
#include "ui/store/cards/UnlockCustomerPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SkeletonGraphic.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/SpineHelp_SkeletonGraphic.h"
#include "framework/ui/UIMgr.h"
#include "mall/scene/ChapterSceneColl.h"
#include "player/PlayerDataMgr.h"
#include "tables/PictorialBook.h"
#include "ui/hud/MainMenuPanel.h"

using engine::GameObject;
using engine::ui::Text;

namespace {
// A reference to the scene's own list, not a copy, so the erase in OnTap really takes the card off
// the queue.
std::vector<int>& Queue() { return ChapterSceneColl::unlockCardId(); }
}  // namespace

UnlockCustomerPanel::UnlockCustomerPanel() {
    // Update has to run for this panel: it polls both the wait for other panels and the delay
    // before the tap hint.
    SetFrameHooks(true, false, false);
    uiLevel = Vantor::UILevel::Dialog;
}

std::vector<Vantor::WidgetDecl> UnlockCustomerPanel::Widgets() {
    using namespace Vantor;
    using namespace engine::ui;
    return {Node("content_obj"),
            Widget<Text>("content_obj/name_Text"),
            Widget<Text>("content_obj/desc_Text"),
            Widget<SkeletonGraphic>("content_obj/spine"),
            Widget<Image>("content_obj/frame_img"),
            Nodes("content_obj/stars", 5),
            Widget<Button>("content_obj/tap_btn"),
            Widget<UIParticleSystem>("content_obj/unlock_eff"),
            Widget<Text>("tap_Text"),
            Widget<Button>("bg_btn"),
            Node("effect_obj"),
            Node("target_obj")};
}

void UnlockCustomerPanel::OnInit() {
    using namespace engine::ui;
    Vantor::PanelBinder bind(*this, Widgets());
    content_obj = bind.Object("content_obj");
    name_Text = bind.Get<Text>("content_obj/name_Text");
    desc_Text = bind.Get<Text>("content_obj/desc_Text");
    spine = bind.Get<SkeletonGraphic>("content_obj/spine");
    frame_img = bind.Get<Image>("content_obj/frame_img");
    stars = bind.ChildObjects("content_obj/stars");
    tap_btn = bind.Get<Button>("content_obj/tap_btn");
    unlock_eff = bind.Get<UIParticleSystem>("content_obj/unlock_eff");
    tap_Text = bind.Get<Text>("tap_Text");
    bg_btn = bind.Get<Button>("bg_btn");
    effect_obj = bind.Object("effect_obj");
    target_obj = bind.Object("target_obj");
    // The flying effect stays hidden until OnTap launches it.
    if (effect_obj) effect_obj->SetActive(false);
    if (tap_Text) LanguageMgr::SetTranstionStr(tap_Text, 72, 6);
    if (tap_btn) tap_btn->onClick().AddListener([this] { OnTap(); });
    if (bg_btn) bg_btn->onClick().AddListener([this] { OnTap(); });
}

void UnlockCustomerPanel::OnShow(UIDataPtr) {
    if (tap_Text) tap_Text->gameObject()->SetActive(false);
    ShowCard();
}

void UnlockCustomerPanel::SetCardShown(bool shown) {
    // The dimmed background is part of the card: a card waiting unseen must leave every tap to
    // the panels and the mall under it.
    if (content_obj) content_obj->SetActive(shown);
    if (bg_btn) bg_btn->gameObject()->SetActive(shown);
}

// Decides what the panel does next: wait, close, or show the front card. Called on opening, on
// each retry from Update, and after each tapped card.
void UnlockCustomerPanel::ShowCard() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
    // This panel counts itself; any other open panel (the always-shown HUD aside) comes first.
    if (ui->GetShowUICount_NotUp() > 1) {
        SetCardShown(false);
        checkShowUI = true;
        return;
    }
    checkShowUI = false;
    if (Queue().empty()) {
        ClosePanel();
        return;
    }
    SetCardShown(true);
    // Restarts the tap delay for this card; Update and OnTap both measure from here.
    _time = engine::Time::time();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_creatProp);
    if (unlock_eff) unlock_eff->Play();
    // The id is read but left in the queue; it goes only when the card is tapped.
    shownId = Queue().front();
    const PictorialBook_PropertyBase& card = PictorialBook_DataGetter::GetDataByID(shownId, -1);
    if (name_Text && card.Name.size() >= 2) LanguageMgr::SetTranstionStr(name_Text, card.Name[0], card.Name[1]);
    if (desc_Text && card.DescID.size() >= 2) LanguageMgr::SetTranstionStr(desc_Text, card.DescID[0], card.DescID[1]);
    if (spine) {
        if (auto* helper = spine->gameObject()->GetComponent<SpineHelp_SkeletonGraphic>())
            helper->LoadSkeletonData(card.spineName, card.spineName);
        spine->animationState().SetAnimation(0, "Idle", true);
        // Figure scale by id range: 1100 to 1105 get 0.4, 1106 and up 0.8, lower ids full size.
        const float s = shownId >= 1100 && shownId <= 1105 ? 0.4f : shownId > 1105 ? 0.8f : 1.f;
        spine->transform()->setLocalScale({s, s, s});
    }
    // Lights the first StarLev stars: with 3, indexes 0 to 2 are on and the rest off, which also
    // clears stars left by the previous card.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->SetActive(static_cast<int>(i) < card.StarLev);
    if (frame_img) frame_img->sprite = ResMgr::Inst()->LoadTexture("CardCollection", engine::Format("frame_{0}", card.gradeType));
}

void UnlockCustomerPanel::Update() {
    const float now = engine::Time::time();
    if (checkShowUI) {
        // At most one retry per kRetry: after a failed try at 20.0 the next comes at 20.5.
        // ShowCard clears checkShowUI once the way is free.
        if (!Queue().empty() && now - curtime >= kRetry) {
            curtime = now;
            ShowCard();
        }
        return;
    }
    if (content_obj && content_obj->activeSelf() && tap_Text && now - _time >= kTapDelay)
        tap_Text->gameObject()->SetActive(true);
}

// The main menu's card button, where the album lives; the layout's own mark when there is no
// main menu (a panel shown on its own).
engine::Vector3 UnlockCustomerPanel::FlightEnd() const {
    if (MainMenuPanel* menu = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>())
        if (engine::Transform* button = menu->transform()->Find("Card_Btn")) return button->position();
    return target_obj ? target_obj->transform()->position() : engine::Vector3::Zero();
}

void UnlockCustomerPanel::OnTap() {
    // Ignores taps during a flight, while waiting, and in the card's first two seconds: a card
    // shown at 10.0 takes no tap at 11.9 but does at 12.0, when the hint may also appear.
    if (animator || checkShowUI || engine::Time::time() - _time < kTapDelay) return;
    if (!Queue().empty()) Queue().erase(Queue().begin());
    // The card flies to the collection over the dimmed mall; what comes next decides the rest.
    if (content_obj) content_obj->SetActive(false);
    if (tap_Text) tap_Text->gameObject()->SetActive(false);
    if (!effect_obj) {
        ShowCard();
        return;
    }
    animator = true;
    effect_obj->SetActive(true);
    // The last flight left the effect at its end point, so it is put back at its start before each
    // launch.
    effect_obj->transform()->setLocalPosition(engine::Vector3::Zero());
    const engine::Vector3 end = FlightEnd();
    // The tween may finish after the panel is destroyed, so the callback holds a handle and checks
    // it instead of using a raw this.
    engine::Handle<UnlockCustomerPanel> self(this);
    engine::tween::DOJump(effect_obj->transform(), end, 3.f, 1, kFlyTime)->OnComplete([self] {
        if (!self) return;
        // Cleared before ShowCard, or the next card would refuse its taps.
        self->animator = false;
        if (self->effect_obj) self->effect_obj->SetActive(false);
        self->ShowCard();
    });
}
