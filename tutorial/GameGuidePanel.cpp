/*
 * Drives the tutorial overlay, which has two parallel layers: layers_[0] for the main tutorial and
 * layers_[1] for triggered lessons, each with a click blocker, a typed dialog and a pointing hand.
 * Tutorial steps show a line or place the hand; Update types the text, and a tap on the blocker
 * first completes the line and then runs the step's callback. The isBeginGuide and isBeginTrgGuide
 * flags in GuideMgr are shared state: a main step asked for during a lesson is put off and taken
 * up again from CheckGuide. The functions at the end report to the console what is up and what the
 * overlay covers.
 */
#include "tutorial/GameGuidePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/world/Camera.h"
#include "mall/rooms/RoomBase.h"
#include "tables/AllTables.h"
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
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "framework/ui/ComButton.h"
#include "tutorial/GuideScripts.h"
#include "ui/rooms/StoreRoomPanel.h"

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
    // Each round takes one lead byte and then its continuation bytes (10xxxxxx), so a cut never
    // lands inside a character. For "aéb" and 2 code points, i goes to 1 after the "a" and to 3
    // after the two bytes of "é". Asking for more than the text holds gives the whole size.
    size_t i = 0;
    for (size_t n = 0; i < s.size() && n < codePoints; ++n) {
        ++i;
        while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

// Counts the bytes that start a character, the same unit that Layer::shown is kept in. "aéb" has 4
// bytes but a length of 3, so comparing shown with size() would leave such a line typing for too
// long.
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

// OnInit hands this list to the binder and then asks for the same paths one by one, so a path
// renamed here has to change there as well.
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
    // The lesson's widgets sit under TriggerGuide_obj, so switching that one object off hides them
    // all, whatever their own active flags say.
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
    UpRoom_btn = bind.Get<Button>("UpRoom_Nbtn");
    UpRoom_text = bind.Get<Text>("UpRoom_Nbtn/UpRoom_text");
    UpRoomGold_text = bind.Get<Text>("UpRoom_Nbtn/UpRoomGold_text");
    // Nothing of the tutorial shows until a step asks for it.
    HideThisPanelAllUI();
    // Must come after HideThisPanelAllUI, which switches TriggerGuide_obj on when a lesson is
    // flagged as running; this call switches it off again.
    HideThisPanelTriggerUI();
    SetActive(Tips_obj, false);
    SetActive(UnlockArena_obj, false);
    SetActive(UpRoom_obj, false);
}

void GameGuidePanel::OnShow(UIDataPtr) {}

void GameGuidePanel::OnHide() {
    // Existing() can give null, so the flag is cleared only when there is a manager. The lesson's
    // flag is left alone, and HideThisPanelAllUI still reads it.
    if (GuideMgr* mgr = GuideMgr::Existing()) mgr->isBeginGuide = false;
    HideThisPanelAllUI();
}

// ---- layers -------------------------------------------------------------------------------------

void GameGuidePanel::GuidStart() {
    GuideMgr* mgr = GuideMgr::Inst();
    // A running lesson has priority: the main tutorial only leaves a note in BeginGuide, and
    // CheckGuide calls this method again once the lesson is over and the queue has gone on.
    if (mgr->isBeginTrgGuide) {
        BeginGuide = true;
        return;
    }
    mgr->isBeginGuide = true;
    HideThisPanelAllUI();
    // Comes after the hiding, which switches this blocker off too. It stops taps from reaching the
    // game while the step starts.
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
    // Hiding the main layer must not take a running lesson down with it, so the lesson's root
    // follows the lesson flag instead of simply going off.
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

// A tap while the line is still typing only completes it; advance runs on a tap that finds it
// complete. Old listeners are removed first, otherwise the callback of an earlier line would run
// again with this one. With clickTwice the main layer plays the click sound two times per tap,
// once here and once in SetBgBtnClickEvent.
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
    // The root goes on before the line is shown, because the lesson's dialog and blocker are its
    // children and would stay invisible under an inactive parent.
    SetActive(TriggerGuide_obj, true);
    ShowLine(layers_[1], text, speaker);
    SetDialogHandler(true, std::move(advance), false);
}

// Returns whether the line was complete before the call, not after it. With 4 of 10 letters shown
// it fills in all 10 and returns false, and the next call returns true. An empty line counts as
// complete at once, so its first tap already advances.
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
        // Unscaled time keeps the letters coming while the game's time scale is 0.
        layer.sinceLetter += engine::Time::unscaledDeltaTime();
        if (layer.sinceLetter <= kLetterSeconds) continue;
        // The surplus is dropped, not carried over, so the pace depends on the frame rate. With
        // frames of 0.02 s the sum passes 0.05 on the third frame, at 0.06, and a letter takes
        // 0.06 s.
        layer.sinceLetter = 0;
        ++layer.shown;
        if (auto* t = layer.text.get()) t->text = layer.full.substr(0, Utf8Prefix(layer.full, layer.shown));
    }
}

void GameGuidePanel::RemoveAllBgBtnClickEvent() {
    if (auto* b = layers_[0].bg.get()) b->onClick().RemoveAllListeners();
}

// Adds to the listeners already there. A caller that wants its action to be the sole one calls
// RemoveAllBgBtnClickEvent first, as SetDialogHandler does.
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
    // A bare point has no object behind it. Clearing the old one keeps SetHandTargetName from
    // reading a label off the previous target.
    layer.targetObject = {};
    if (auto* go = layer.hand.get()) go->transform()->setPosition(worldPosition);
    Mirror(layer);
}

void GameGuidePanel::PlaceHandAt(Layer& layer, engine::Vector2 screen) {
    SetActive(layer.bg, true);
    SetActive(layer.hand, true);
    auto* go = layer.hand.get();
    auto* rect = go ? go->rectTransform() : nullptr;
    if (!rect) return;
    // The hand's button is centred on the point, so that a finger on the target meets the hand;
    // placed again after mirroring, which turns the hand about its pivot.
    for (int pass = 0; pass < 2; ++pass) {
        // When no position can be worked out for the screen point, the hand stays where it was,
        // though it is already visible.
        if (auto at = engine::ui::EventSystem::PositionForCentreAt(rect, screen)) rect->setPosition(*at);
        // Mirrored in the first pass only. The second pass centres the hand again with the new
        // scale and keeps the chosen side, even if the move takes x back across the limit.
        if (pass == 0) Mirror(layer);
    }
}

// Prefers the centre of the target's rectangle on the screen. The target must not be null, since
// the fallback reads its position; both callers check that first.
void GameGuidePanel::PlaceHandOver(Layer& layer, engine::Transform* target) {
    auto* rect = target ? target->gameObject()->rectTransform() : nullptr;
    auto screen = rect ? engine::ui::EventSystem::GetScreenRect(rect) : std::nullopt;
    if (!screen) {
        // Not laid out on the screen (a plain object standing for a widget): by its position.
        PlaceHand(layer, target->position());
        return;
    }
    PlaceHandAt(layer, screen->center());
    // Stored last and on this path only. After the fallback above the object stays cleared, so a
    // target that is not laid out gets no label under the hand.
    layer.targetObject = engine::Handle<engine::GameObject>(target->gameObject());
}

// Goes through the main camera to a screen point and centres the hand's button there. Without a
// main camera the placing is left to GlobalMethod, and the hand is mirrored just once, afterwards.
void GameGuidePanel::PlaceHandOnScreen(Layer& layer, engine::Vector3 worldPoint) {
    layer.targetObject = {};
    if (engine::Camera* cam = engine::Camera::main()) {
        const engine::Vector3 s = cam->WorldToScreenPoint(worldPoint);
        PlaceHandAt(layer, {s.x, s.y});
        return;
    }
    SetActive(layer.bg, true);
    SetActive(layer.hand, true);
    auto* go = layer.hand.get();
    if (auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr)
        GlobalMethod::Inst()->SetScreenPos(worldPoint, rect);
    Mirror(layer);
}

void GameGuidePanel::SetHandPos(engine::Transform* target) {
    // A null target takes the hand away but leaves the blocker as it is, so taps may still be held
    // back.
    if (!target) {
        SetActive(layers_[0].hand, false);
        return;
    }
    PlaceHandOver(layers_[0], target);
}

void GameGuidePanel::SetHandPos2(engine::Transform* target) {
    if (!target) {
        SetActive(layers_[0].hand, false);
        return;
    }
    // Aims one unit above the object's origin in the world.
    PlaceHandOnScreen(layers_[0], target->position() + engine::Vector3{0, 1, 0});
    // Set after the placing, because PlaceHandOnScreen clears targetObject.
    layers_[0].targetObject = engine::Handle<engine::GameObject>(target->gameObject());
}

// Does not switch TriggerGuide_obj on, unlike both SetHandPos_trigger2 forms, so the lesson's root
// has to be up already for the hand to be seen.
void GameGuidePanel::SetHandPos_trigger(engine::Vector3 worldPoint) { PlaceHandOnScreen(layers_[1], worldPoint); }

void GameGuidePanel::SetHandPos_trigger2(engine::Vector3 point) {
    SetActive(TriggerGuide_obj, true);
    PlaceHand(layers_[1], point);
}

void GameGuidePanel::SetHandPos_trigger2(engine::Transform* target) {
    if (!target) return;
    SetActive(TriggerGuide_obj, true);
    PlaceHandOver(layers_[1], target);
}

void GameGuidePanel::HideHand_trigger() { SetActive(layers_[1].hand, false); }

// Replaces whatever the hand did before. An empty action leaves the hand with no listener, so
// pressing it does nothing. No click sound is added here, unlike on the blocker.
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

// Call it after the hand has been placed: the label is read from targetObject, which the placing
// methods set or clear. The name itself is kept for the console and for HandOver, which looks the
// object up by it.
void GameGuidePanel::SetHandTargetName(bool trigger, const std::string& name, bool world) {
    Layer& layer = layers_[trigger ? 1 : 0];
    layer.targetName = name;
    layer.worldTarget = world;
    // Under the hand the player reads what the target says of itself (a button's label), never
    // the object's path, which only the console prints.
    std::string label;
    engine::GameObject* target = name.empty() ? nullptr : layer.targetObject.get();
    // A shop of the mall by the name its sign shows.
    if (RoomBase* room = target && world ? target->GetComponentInParent<RoomBase>() : nullptr;
        room && room->roomType == RoomType::ShopRoom && room->index >= 0 &&
        room->index < StoreAreaBasic_DataGetter::GetArrayLenth())
        label = LanguageMgr::GetTranstionStr(StoreAreaBasic_DataGetter::GetDataByIndex(room->index).OutletNameID);
    else if (target && !world)
        for (Text* x : target->GetComponentsInChildren<Text>())
            if (x->gameObject()->activeInHierarchy() && !x->text.empty()) {
                label = x->text;
                break;
            }
    // Written even when no label was found, which wipes the one left from the previous target.
    if (auto* t = layer.target.get()) t->text = label;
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
    // Raised before the lesson starts, so that anything the lesson calls, such as
    // HideThisPanelAllUI, already sees a lesson running.
    mgr->isBeginTrgGuide = true;
    const int s = static_cast<int>(step);
    // Steps 100 to 108, both included, have a script to start. For any other number the lesson's
    // layer goes up and nothing is started here.
    if (s >= 100 && s <= 108) GuideBegin::Inst()->StartTrigger(step);
}

void GameGuidePanel::CheckGuide() {
    GuideMgr* mgr = GuideMgr::Inst();
    // Ends the current lesson: it leaves the queue and the flag drops before CheckTriggerGuide is
    // asked for the next one. With an empty queue CheckTriggerGuide is not called at all.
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
    // Takes up the main tutorial that GuidStart put off. The note is cleared first because
    // GuidStart sets it again if another lesson is already flagged, and the main step then waits
    // for the next round.
    if (BeginGuide) {
        BeginGuide = false;
        GuidStart();
    }
}

// ---- tips boxes ---------------------------------------------------------------------------------

void GameGuidePanel::TipsPlace(engine::GameObject* tips, bool forBuilding) {
    auto* rect = tips ? dynamic_cast<engine::RectTransform*>(tips->transform()) : nullptr;
    if (!rect) return;
    // Measured once and then kept, so a later change of the canvas size is not followed. The
    // canvas is looked for two parents up; if it is not there or has no height, 1280 is used.
    if (canvasHeight_ <= 0) {
        engine::Transform* up = transform()->parent() ? transform()->parent()->parent() : nullptr;
        auto* canvas = up ? dynamic_cast<engine::RectTransform*>(up) : nullptr;
        canvasHeight_ = canvas && canvas->rectHeight() > 0 ? canvas->rectHeight() : 1280.f;
    }
    // The general position scales with the canvas: 950 at a height of 1280, 1187.5 at 1600. The
    // building position is a fixed 1160 at any height.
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

// Does not move the box, unlike SetTipsText: it appears wherever SetTipsActive_trg last put it.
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
        // The same button serves both banners. Without the removal, a second banner would also run
        // the first one's handler and its jump setting.
        b->onClick().RemoveAllListeners();
        b->onClick().AddListener([this, jump] { BannerTapped(jump); });
    }
}

// The value of click holds the banner's progress: 1 while the icon is on its way, 2 once it has
// arrived. Taps during the flight are ignored, which keeps the lesson from being advanced two
// times; after arrival a new banner can be tapped again.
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
    // To where the button is drawn, which its position alone does not tell (anchors differ).
    engine::Vector3 to = target.transform->position();
    auto* targetRect = target.transform->gameObject()->rectTransform();
    if (auto screen = targetRect ? engine::ui::EventSystem::GetScreenRect(targetRect) : std::nullopt)
        if (auto at = engine::ui::EventSystem::PositionForCentreAt(icon->gameObject()->rectTransform(), screen->center()))
            to = *at;
    auto tween = jump ? engine::tween::DOJump(t, to, 3.f, 1, 1.5f) : engine::tween::DOMove(t, to, 0.8f);
    tween->SetUpdate(true);
    // The panel may be gone when the flight ends, so the callback holds a handle and does nothing
    // if it no longer resolves.
    engine::Handle<GameGuidePanel> self(this);
    tween->OnComplete([self] {
        if (auto* p = self.get()) p->BannerArrived();
    });
}

void GameGuidePanel::BannerArrived() {
    // Lets an arrival through once per tap, as BannerTapped has to set click back to 1 before the
    // next one counts.
    if (click > 1) return;
    SetActive(UnlockArena_obj, false);
    GuideBegin::Inst()->RunTrigger();
    click = 2;
}

// ---- the copy of the room upgrade button ---------------------------------------------------------

void GameGuidePanel::CopyUpRoomTexts() {
    if (StoreRoomPanel* room = GuideScripts::Loaded<StoreRoomPanel>())
        room->Guide_SetUpBtnText(UpRoom_text.get(), UpRoomGold_text.get());
}

// Lays a working copy of the shop's upgrade button over the real one, since the blocker keeps taps
// from the original. Hiding only switches the copy off; its listener stays and is replaced at the
// next showing.
void GameGuidePanel::UpRoomLevel(bool show) {
    engine::GameObject* copy = UpRoom_obj.get();
    if (!copy) return;
    if (!show) {
        copy->SetActive(false);
        return;
    }
    CopyUpRoomTexts();
    copy->SetActive(true);
    if (auto* look = copy->GetComponent<ComButton>()) look->SetNormal();
    if (auto* b = UpRoom_btn.get()) b->setInteractable(true);
    StoreRoomPanel* room = GuideScripts::Loaded<StoreRoomPanel>();
    engine::ui::Button* real = room ? room->Guide_GetUI1() : nullptr;
    if (real) {
        auto* from = dynamic_cast<engine::RectTransform*>(real->transform());
        auto* to = dynamic_cast<engine::RectTransform*>(copy->transform());
        // Sized before it is placed, because the centring further down works on the copy's
        // rectangle.
        if (from && to) to->sizeDelta = from->rectSize();
        // Over the real button as it is laid out on the screen (their parents' anchors differ).
        auto screen = from ? engine::ui::EventSystem::GetScreenRect(from) : std::nullopt;
        auto at = screen && to ? engine::ui::EventSystem::PositionForCentreAt(to, screen->center()) : std::nullopt;
        // If the real button has no rectangle on the screen, its plain position is used instead.
        copy->transform()->setPosition(at ? *at : real->transform()->position());
    } else {
        engine::Log::Error("tutorial: the shop room panel's upgrade button is not shown; its copy stays in place");
    }
    if (auto* b = UpRoom_btn.get()) {
        b->onClick().RemoveAllListeners();
        engine::Handle<GameGuidePanel> self(this);
        b->onClick().AddListener([self] {
            // Each press looks the shop panel up afresh instead of keeping a pointer to it. The
            // real button is pressed first, so the texts copied next show the state after the
            // upgrade, and only then is the main tutorial moved on.
            if (StoreRoomPanel* r = GuideScripts::Loaded<StoreRoomPanel>()) GuideScripts::Press(r->Guide_GetUI1());
            if (auto* p = self.get()) p->CopyUpRoomTexts();
            GuideBegin::Inst()->RunMain();
        });
    }
}

// ---- the console's reading ---------------------------------------------------------------------

namespace {
// Asks for visibility through all parents, so a widget that is on under a hidden root counts as
// not shown. A handle that no longer resolves counts the same way.
bool Active(const engine::Handle<engine::GameObject>& g) { return g && g->activeInHierarchy(); }
bool Active(const engine::Handle<Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
}  // namespace

void GameGuidePanel::DescribeLayer(const Layer& layer, bool trigger, std::string& out) const {
    const std::string bgName = trigger ? "TriggerBg_btn" : "Bg_btn";
    const std::string handName = trigger ? "TriggerHand_btn" : "Hand_btn";
    const char* head = trigger ? "\n  lesson " : "\n  tutorial ";
    // Without its blocker a layer is reported as not there, even if a hand or dialog of it were
    // still on.
    if (!Active(layer.bg)) return;
    if (Active(layer.dialogBox)) {
        const bool typing = layer.shown < Utf8Length(layer.full);
        out += std::string(head) + "dialog: \"" + layer.full + "\"";
        out += typing ? " (still typing: press GameGuidePanel " + bgName + " to show it whole)"
                      : " (press GameGuidePanel " + bgName + " to go on)";
    }
    // Gathers the buttons a player can still press. With a hand and a dialog up in the main layer,
    // the last line reads "it lets through only Hand_btn, Bg_btn (the dialog)". A hand without a
    // target name is left out.
    std::vector<std::string> through;
    if (Active(layer.hand) && !layer.targetName.empty()) {
        out += std::string(head) + "hand: points at " + layer.targetName + " -> ";
        if (layer.worldTarget) out += "tap " + layer.targetName + " (or press GameGuidePanel " + handName + ")";
        else out += "press GameGuidePanel " + handName;
        through.push_back(handName);
    }
    if (!trigger && Active(UpRoom_obj)) {
        std::string texts;
        if (auto* t = UpRoom_text.get()) texts += " \"" + t->text + "\"";
        if (auto* t = UpRoomGold_text.get()) texts += " \"" + t->text + "\"";
        out += std::string(head) + "copy of the shop's upgrade button" + texts +
               " -> press GameGuidePanel UpRoom_Nbtn (or hold it to repeat; the step goes on at level 10; wait for gold when it is short)";
        through.push_back("UpRoom_Nbtn");
    }
    if (Active(layer.dialogBox)) through.push_back(bgName + " (the dialog)");
    std::string list;
    for (const auto& t : through) list += (list.empty() ? "" : ", ") + t;
    out += std::string(head) + "blocker: up; " +
           (list.empty() ? "nothing gets through it (the tutorial is moving on: wait a moment)"
                         : "it lets through only " + list);
}

std::string GameGuidePanel::ConsoleNotes() const {
    std::string out;
    DescribeLayer(layers_[0], false, out);
    if (Active(TriggerGuide_obj)) DescribeLayer(layers_[1], true, out);
    if (Active(UnlockArena_obj)) {
        out += "\n  banner: \"" + (UnlockArena_Text ? UnlockArena_Text->text : std::string()) + "\" -> press GameGuidePanel UnlockArena_btn";
    }
    if (out.empty()) out = "\n  tutorial: nothing is up";
    return out;
}

// Null unless the UI manager exists, lists the panel as shown, and the loaded object is active in
// the scene. Loaded alone is not enough, as a hidden panel can still be loaded.
GameGuidePanel* GameGuidePanel::Shown() {
    Vantor::UIMgr* ui = Vantor::UIMgr::Existing();
    if (!ui || !ui->CheckUIisShowByName("GameGuidePanel")) return nullptr;
    GameGuidePanel* self = GuideScripts::Loaded<GameGuidePanel>();
    return self && self->gameObject()->activeInHierarchy() ? self : nullptr;
}

// True only for a world target whose hand and hand button are both visible; for a widget target it
// is false. The object is found by name at the time of asking, so one created anew under the same
// name still matches.
bool GameGuidePanel::HandOver(bool trigger, const engine::GameObject* object) const {
    const Layer& layer = layers_[trigger ? 1 : 0];
    if (!object || !layer.worldTarget || layer.targetName.empty() || !Active(layer.hand) || !Active(layer.handBtn)) return false;
    return engine::World::Get().Find(layer.targetName) == object;
}

engine::ui::PressResult GameGuidePanel::PressHand(bool trigger) {
    Button* b = layers_[trigger ? 1 : 0].handBtn.get();
    return b ? engine::ui::UiDriver::Press(b->gameObject()) : engine::ui::PressResult::NoWidget;
}

// An empty result means the tutorial does not cover the widget. Only the centre of the widget is
// tested, so one covered just at its edge is reported as free.
std::string GameGuidePanel::Covering(engine::GameObject* widget) {
    GameGuidePanel* self = GuideScripts::Loaded<GameGuidePanel>();
    if (!self || !widget || !self->gameObject()->activeInHierarchy()) return "";
    // The panel's own widgets never count as covered by it.
    for (engine::Transform* t = widget->transform(); t; t = t->parent())
        if (t == self->transform()) return "";
    auto* rect = widget->rectTransform();
    auto screen = rect ? engine::ui::EventSystem::GetScreenRect(rect) : std::nullopt;
    if (!screen) return "";
    auto hits = engine::ui::EventSystem::RaycastAll(screen->center());
    if (hits.empty()) return "";
    // Climbs from the front hit to its parents. Reaching the widget first means the hit is the
    // widget or a child such as its label; reaching the panel means the overlay is in front. If
    // neither is met, something else lies on top, which is not reported here.
    for (engine::Transform* t = hits.front()->transform(); t; t = t->parent()) {
        if (t == widget->transform()) return "";
        if (t == self->transform())
            return "the tutorial's overlay covers it (" + hits.front()->name() + "); see show GameGuidePanel";
    }
    return "";
}
