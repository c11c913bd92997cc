#include "tutorial/GameGuidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/Log.h"
#include "engine/tween/Shortcuts.h"
#include "framework/audio/AudioMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideTarget.h"

using engine::ui::Button;
using engine::ui::Text;
using Vantor::Node;
using Vantor::Widget;

namespace {

constexpr float kLetterSeconds = 0.05f;

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (auto* g = go.get()) g->SetActive(on);
}

void SetActive(const engine::Handle<Button>& b, bool on) {
    if (auto* x = b.get()) x->gameObject()->SetActive(on);
}

void Click() { AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_Click); }

// Bytes of the first n code points of a UTF-8 text.
size_t Utf8Prefix(const std::string& s, size_t codePoints) {
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < codePoints; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

size_t Utf8Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

GameGuidePanel::GameGuidePanel() {
    uiLevel = Vantor::UILevel::Guide;
    AlwaysDisplayed = false;
    SetFrameHooks(true, false, false);
}

std::vector<Vantor::WidgetDecl> GameGuidePanel::Widgets() {
    std::vector<Vantor::WidgetDecl> out = {
        Widget<Button>("Bg_btn"), Node("DialogBG_obj"), Node("NovicGuide_obj"), Node("DialogBox1_obj"),
        Node("DialogBox1_obj/Girl_img"), Node("DialogBox1_obj/Other_img"), Widget<Text>("DialogBox1_obj/Dialog_Text"),
        Node("Hand_obj"), Widget<Button>("Hand_obj/Hand_btn"), Widget<Text>("Hand_obj/Hand_btn/Target_Text"),
        Node("Tips_obj"), Widget<Text>("Tips_obj/Tips_Text"), Widget<Button>("UpRoom_Nbtn"),
        Widget<Text>("UpRoom_Nbtn/UpRoom_text"), Widget<Text>("UpRoom_Nbtn/UpRoomGold_text"),
        Node("TriggerGuide_obj"), Widget<Button>("UnlockArena_btn"), Widget<Text>("UnlockArena_btn/UnlockArena_Text"),
        Widget<Text>("UnlockArena_btn/UnlockArena2_Text"), Widget<Button>("UnlockArena_btn/arenaImg_btn"),
        Node("UnlockArena_btn/eff2_obj")};
    const std::string t = "TriggerGuide_obj/";
    for (auto d : {Widget<Button>(t + "TriggerBg_btn"), Node(t + "DialogBGTrg_obj"), Node(t + "DialogBoxTrg1_obj"),
                   Node(t + "DialogBoxTrg1_obj/Girl_img"), Node(t + "DialogBoxTrg1_obj/Other_img"),
                   Widget<Text>(t + "DialogBoxTrg1_obj/Dialog_Text"), Node(t + "TriggerHand_obj"),
                   Widget<Button>(t + "TriggerHand_obj/TriggerHand_btn"),
                   Widget<Text>(t + "TriggerHand_obj/TriggerHand_btn/Target_Text"), Node(t + "TipsTrg_obj"),
                   Widget<Text>(t + "TipsTrg_obj/TipsTrg_Text")})
        out.push_back(d);
    return out;
}

void GameGuidePanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto obj = [&](const std::string& p) { return engine::Handle<engine::GameObject>(bind.Object(p)); };
    Layer& m = layers_[0];
    m.bg = bind.Get<Button>("Bg_btn");
    m.dialogBg = obj("DialogBG_obj");
    m.dialogBox = obj("DialogBox1_obj");
    m.girl = obj("DialogBox1_obj/Girl_img");
    m.other = obj("DialogBox1_obj/Other_img");
    m.text = bind.Get<Text>("DialogBox1_obj/Dialog_Text");
    m.hand = obj("Hand_obj");
    m.handBtn = bind.Get<Button>("Hand_obj/Hand_btn");
    m.target = bind.Get<Text>("Hand_obj/Hand_btn/Target_Text");
    const std::string t = "TriggerGuide_obj/";
    Layer& g = layers_[1];
    g.bg = bind.Get<Button>(t + "TriggerBg_btn");
    g.dialogBg = obj(t + "DialogBGTrg_obj");
    g.dialogBox = obj(t + "DialogBoxTrg1_obj");
    g.girl = obj(t + "DialogBoxTrg1_obj/Girl_img");
    g.other = obj(t + "DialogBoxTrg1_obj/Other_img");
    g.text = bind.Get<Text>(t + "DialogBoxTrg1_obj/Dialog_Text");
    g.hand = obj(t + "TriggerHand_obj");
    g.handBtn = bind.Get<Button>(t + "TriggerHand_obj/TriggerHand_btn");
    g.target = bind.Get<Text>(t + "TriggerHand_obj/TriggerHand_btn/Target_Text");
    NovicGuide_obj = obj("NovicGuide_obj");
    TriggerGuide_obj = obj("TriggerGuide_obj");
    Tips_obj = obj("Tips_obj");
    TipsTrg_obj = obj(t + "TipsTrg_obj");
    Tips_Text = bind.Get<Text>("Tips_obj/Tips_Text");
    TipsTrg_Text = bind.Get<Text>(t + "TipsTrg_obj/TipsTrg_Text");
    UnlockArena_obj = obj("UnlockArena_btn");
    UnlockArena_btn = bind.Get<Button>("UnlockArena_btn");
    UnlockArena_Text = bind.Get<Text>("UnlockArena_btn/UnlockArena_Text");
    UnlockArena2_Text = bind.Get<Text>("UnlockArena_btn/UnlockArena2_Text");
    arenaImg_btn = bind.Get<Button>("UnlockArena_btn/arenaImg_btn");
    eff2_obj = obj("UnlockArena_btn/eff2_obj");
    UpRoom_obj = obj("UpRoom_Nbtn");
    // Nothing of the tutorial shows until a step asks for it.
    HideThisPanelAllUI();
    HideThisPanelTriggerUI();
    SetActive(Tips_obj, false);
    SetActive(UnlockArena_obj, false);
    SetActive(UpRoom_obj, false);
}

void GameGuidePanel::OnShow(UIDataPtr) {}

void GameGuidePanel::OnHide() {
    if (GuideMgr* mgr = GuideMgr::Existing()) mgr->isBeginGuide = false;
    HideThisPanelAllUI();
}

// ---- layers -------------------------------------------------------------------------------------

void GameGuidePanel::GuidStart() {
    GuideMgr* mgr = GuideMgr::Inst();
    if (mgr->isBeginTrgGuide) {
        BeginGuide = true;
        return;
    }
    mgr->isBeginGuide = true;
    HideThisPanelAllUI();
    SetBgActive(true);
    GuideBegin::Inst()->StartGuid(Vantor::PlayerDataMgr::Inst()->GetCurGuideRate());
}

void GameGuidePanel::HideThisPanelAllUI() {
    Layer& m = layers_[0];
    SetActive(m.dialogBg, false);
    SetActive(m.dialogBox, false);
    SetActive(m.hand, false);
    SetActive(m.bg, false);
    GuideMgr* mgr = GuideMgr::Existing();
    SetActive(TriggerGuide_obj, mgr && mgr->isBeginTrgGuide);
}

void GameGuidePanel::HideThisPanelTriggerUI() {
    Layer& g = layers_[1];
    SetActive(g.bg, false);
    SetActive(g.dialogBg, false);
    SetActive(g.dialogBox, false);
    SetActive(TriggerGuide_obj, false);
    SetActive(g.hand, false);
    SetActive(TipsTrg_obj, false);
}

void GameGuidePanel::SetBgActive(bool active) { SetActive(layers_[0].bg, active); }

void GameGuidePanel::SetTriggerBgActive(bool active) {
    SetActive(TriggerGuide_obj, active);
    SetActive(layers_[1].bg, active);
}

// ---- dialogs ------------------------------------------------------------------------------------

void GameGuidePanel::ShowLine(Layer& layer, const std::string& text, int speaker) {
    SetActive(layer.bg, true);
    SetActive(layer.dialogBg, true);
    SetActive(layer.dialogBox, true);
    layer.full = text;
    layer.shown = 0;
    layer.sinceLetter = 0;
    layer.speaker = speaker;
    SetActive(layer.girl, speaker == 1);
    SetActive(layer.other, speaker != 1);
    if (auto* t = layer.text.get()) t->text.clear();
}

void GameGuidePanel::SetDialogHandler(bool trigger, std::function<void()> advance, bool clickTwice) {
    auto handler = [this, trigger, advance, clickTwice] {
        if (clickTwice) Click();
        const bool finished = StopPrintText(trigger);
        if (finished && advance) advance();
    };
    if (trigger) {
        RemoveAllTriggerBgBtnClickEvent();
        if (auto* b = layers_[1].bg.get()) b->onClick().AddListener([handler] {
                Click();
                handler();
            });
    } else {
        RemoveAllBgBtnClickEvent();
        SetBgBtnClickEvent(handler);
    }
}

void GameGuidePanel::SetGuideText(const std::string& text, std::function<void()> advance, int expression, int speaker) {
    (void)expression;  // handed over, not shown
    ShowLine(layers_[0], text, speaker);
    SetDialogHandler(false, std::move(advance), true);
}

void GameGuidePanel::SetGuideText(const std::string& text, int expression, int speaker) {
    SetGuideText(text, nullptr, expression, speaker);
}

void GameGuidePanel::SetGuideText_TrgGuide(const std::string& text, std::function<void()> advance, int speaker,
                                           int expression) {
    (void)expression;
    SetActive(TriggerGuide_obj, true);
    ShowLine(layers_[1], text, speaker);
    SetDialogHandler(true, std::move(advance), false);
}

bool GameGuidePanel::StopPrintText(bool trigger) {
    Layer& layer = layers_[trigger ? 1 : 0];
    const bool finished = layer.shown >= Utf8Length(layer.full);
    layer.shown = Utf8Length(layer.full);
    if (auto* t = layer.text.get()) t->text = layer.full;
    return finished;
}

std::string GameGuidePanel::DialogText(bool trigger) const {
    const auto* t = layers_[trigger ? 1 : 0].text.get();
    return t ? t->text : "";
}

bool GameGuidePanel::IsTyping(bool trigger) const {
    const Layer& layer = layers_[trigger ? 1 : 0];
    return layer.shown < Utf8Length(layer.full);
}

void GameGuidePanel::Update() {
    // One more letter per frame at most, once a letter's time has passed.
    for (Layer& layer : layers_) {
        if (layer.shown >= Utf8Length(layer.full)) continue;
        layer.sinceLetter += engine::Time::unscaledDeltaTime();
        if (layer.sinceLetter <= kLetterSeconds) continue;
        layer.sinceLetter = 0;
        ++layer.shown;
        if (auto* t = layer.text.get()) t->text = layer.full.substr(0, Utf8Prefix(layer.full, layer.shown));
    }
}

void GameGuidePanel::RemoveAllBgBtnClickEvent() {
    if (auto* b = layers_[0].bg.get()) b->onClick().RemoveAllListeners();
}

void GameGuidePanel::SetBgBtnClickEvent(std::function<void()> action) {
    if (auto* b = layers_[0].bg.get()) b->onClick().AddListener([action] {
            Click();
            if (action) action();
        });
}

void GameGuidePanel::RemoveAllTriggerBgBtnClickEvent() {
    if (auto* b = layers_[1].bg.get()) b->onClick().RemoveAllListeners();
}

void GameGuidePanel::SetBgBtnClickEvent_Trg(std::function<void()> action) {
    if (auto* b = layers_[1].bg.get()) b->onClick().AddListener([action] {
            Click();
            if (action) action();
        });
}

// ---- hands --------------------------------------------------------------------------------------

void GameGuidePanel::Mirror(Layer& layer) {
    auto* go = layer.hand.get();
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    if (!rect) return;
    rect->setLocalScale(rect->anchoredPosition().x > 600 ? engine::Vector3{-1, 1, 1} : engine::Vector3{1, 1, 1});
}

void GameGuidePanel::PlaceHand(Layer& layer, engine::Vector3 worldPosition) {
    SetActive(layer.bg, true);
    SetActive(layer.hand, true);
    if (auto* go = layer.hand.get()) go->transform()->setPosition(worldPosition);
    Mirror(layer);
}

void GameGuidePanel::PlaceHandOnScreen(Layer& layer, engine::Vector3 worldPoint) {
    SetActive(layer.bg, true);
    SetActive(layer.hand, true);
    auto* go = layer.hand.get();
    if (auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr)
        GlobalMethod::Inst()->SetScreenPos(worldPoint, rect);
    Mirror(layer);
}

void GameGuidePanel::SetHandPos(engine::Transform* target) {
    if (!target) {
        SetActive(layers_[0].hand, false);
        return;
    }
    PlaceHand(layers_[0], target->position());
}

void GameGuidePanel::SetHandPos2(engine::Transform* target) {
    if (!target) {
        SetActive(layers_[0].hand, false);
        return;
    }
    PlaceHandOnScreen(layers_[0], target->position() + engine::Vector3{0, 1, 0});
}

void GameGuidePanel::SetHandPos_trigger(engine::Vector3 worldPoint) { PlaceHandOnScreen(layers_[1], worldPoint); }

void GameGuidePanel::SetHandPos_trigger2(engine::Vector3 point) {
    SetActive(TriggerGuide_obj, true);
    PlaceHand(layers_[1], point);
}

void GameGuidePanel::HideHand_trigger() { SetActive(layers_[1].hand, false); }

void GameGuidePanel::SetHandOnClickEvent(std::function<void()> action) {
    auto* b = layers_[0].handBtn.get();
    if (!b) return;
    b->onClick().RemoveAllListeners();
    if (action) b->onClick().AddListener(std::move(action));
}

void GameGuidePanel::SetTrigHandOnClickEvent(std::function<void()> action, GuideStep step) {
    (void)step;
    auto* b = layers_[1].handBtn.get();
    if (!b) return;
    b->onClick().RemoveAllListeners();
    if (action) b->onClick().AddListener(std::move(action));
}

void GameGuidePanel::SetHandTargetName(bool trigger, const std::string& name) {
    if (auto* t = layers_[trigger ? 1 : 0].target.get()) t->text = name.empty() ? "" : "-> " + name;
}

// ---- trigger tutorials --------------------------------------------------------------------------

void GameGuidePanel::BeginTriggerGuide(GuideStep step, std::function<void()> action) {
    (void)action;  // not kept: no requester passes one
    GuideMgr* mgr = GuideMgr::Inst();
    mgr->curTriggerGuide = step;
    SetActive(TriggerGuide_obj, true);
    SetActive(layers_[1].bg, true);
    HideHand_trigger();
    SetActive(NovicGuide_obj, false);
    mgr->isBeginTrgGuide = true;
    const int s = static_cast<int>(step);
    if (s >= 100 && s <= 108) GuideBegin::Inst()->StartTrigger(step);
}

void GameGuidePanel::CheckGuide() {
    GuideMgr* mgr = GuideMgr::Inst();
    mgr->RemoveQueued(mgr->curTriggerGuide);
    mgr->isBeginTrgGuide = false;
    if (mgr->QueueEmpty() || !mgr->CheckTriggerGuide()) {
        if (mgr->isBeginGuide) {
            // A main step is still up under the lesson: only the lesson's layer goes.
            HideThisPanelTriggerUI();
            return;
        }
        ClosePanel();
        return;
    }
    engine::Time::setTimeScale(1);
    if (BeginGuide) {
        BeginGuide = false;
        GuidStart();
    }
}

// ---- tips boxes ---------------------------------------------------------------------------------

void GameGuidePanel::TipsPlace(engine::GameObject* tips, bool forBuilding) {
    auto* rect = tips ? dynamic_cast<engine::RectTransform*>(tips->transform()) : nullptr;
    if (!rect) return;
    if (canvasHeight_ <= 0) {
        engine::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
        auto* canvas = up ? dynamic_cast<engine::RectTransform*>(up) : nullptr;
        canvasHeight_ = canvas && canvas->rectHeight() > 0 ? canvas->rectHeight() : 1280.f;
    }
    rect->setAnchoredPosition({0, forBuilding ? 1160.f : canvasHeight_ * 950.f / 1280.f});
}

void GameGuidePanel::SetTipsActive(bool show, bool forBuilding) {
    SetActive(Tips_obj, show);
    TipsPlace(Tips_obj.get(), forBuilding);
}

void GameGuidePanel::SetTipsText(const std::string& text) {
    SetTipsActive(true, false);
    if (auto* t = Tips_Text.get()) t->text = text;
}

void GameGuidePanel::SetTipsActive_trg(bool show, bool forBuilding) {
    SetActive(TipsTrg_obj, show);
    TipsPlace(TipsTrg_obj.get(), forBuilding);
}

void GameGuidePanel::SetTipsText_trg(const std::string& text) {
    SetActive(TipsTrg_obj, true);
    if (auto* t = TipsTrg_Text.get()) t->text = text;
}

// ---- unlock banners -----------------------------------------------------------------------------

void GameGuidePanel::UnlockCombat() { ShowBanner(23, true, true); }

void GameGuidePanel::UnlockRanking() { ShowBanner(24, false, false); }

void GameGuidePanel::ShowBanner(int title, bool iconInteractable, bool jump) {
    if (auto* t = UnlockArena_Text.get()) t->text = LanguageMgr::GetTranstionStr(68, title);
    if (auto* t = UnlockArena2_Text.get()) t->text = LanguageMgr::GetTranstionStr(68, 22);
    auto* icon = arenaImg_btn.get();
    if (auto* rect = icon ? dynamic_cast<engine::RectTransform*>(icon->transform()) : nullptr)
        rect->setAnchoredPosition({0, -36});
    SetActive(UnlockArena_obj, true);
    SetActive(eff2_obj, false);
    if (icon) icon->setInteractable(iconInteractable);
    if (auto* b = UnlockArena_btn.get()) {
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([this, jump] { BannerTapped(jump); });
    }
}

void GameGuidePanel::BannerTapped(bool jump) {
    if (click == 1) return;
    click = 1;
    SetActive(eff2_obj, true);
    const char* button = jump ? "Combat_Btn" : "Ranking_btn";
    GuideTarget target = GuideTargets::UiElement("MainMenuPanel", button);
    auto* icon = arenaImg_btn.get();
    if (!target.transform || !icon) {
        // No button to fly to: the lesson must still go on.
        engine::Log::Error("tutorial: unlock banner target '" + target.name + "' not found, skipped");
        BannerArrived();
        return;
    }
    engine::Transform* t = icon->transform();
    auto tween = jump ? engine::tween::DOJump(t, target.transform->position(), 3.f, 1, 1.5f)
                      : engine::tween::DOMove(t, target.transform->position(), 0.8f);
    tween->SetUpdate(true);
    engine::Handle<GameGuidePanel> self(this);
    tween->OnComplete([self] {
        if (auto* p = self.get()) p->BannerArrived();
    });
}

void GameGuidePanel::BannerArrived() {
    if (click > 1) return;
    SetActive(UnlockArena_obj, false);
    GuideBegin::Inst()->RunTrigger();
    click = 2;
}
