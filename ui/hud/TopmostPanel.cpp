/*
 * Shows the player's currencies in the top bar and opens the store, the star screen and the
 * revenue read-out from it. OnInit binds the texts and buttons; OnShow writes the four counters
 * and resets what slides or pops up. The Set methods read the current values from the player data
 * manager, so callers change the data first and then call them. The brick counter moves by the
 * shared showGoldBrickCount, which also decides where flying brick icons land.
 */
#include "ui/hud/TopmostPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "framework/audio/AudioMgr.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "framework/ui/UIMgr.h"
#include "player/PlayerDataMgr.h"
#include "tables/AllTables.h"
#include "tutorial/IGuideMgr.h"
#include "ui/hud/HudRules.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/PanelHelpers.h"
#include "ui/store/StoreScreens.h"

using namespace PanelUi;

namespace {
using engine::ui::Button;
using engine::ui::Text;
}  // namespace

TopmostPanel::TopmostPanel() {
    AlwaysDisplayed = true;
    uiLevel = Vantor::UILevel::Bottom;
}

TopmostPanel* TopmostPanel::Live() { return Vantor::UIMgr::Inst()->GetUIByAllUIDic<TopmostPanel>(); }

std::vector<Vantor::WidgetDecl> TopmostPanel::Widgets() {
    return {Vantor::Widget<Button>("GoldBG_btn"), Vantor::Widget<Text>("GoldBG_btn/GoldCount_Text"),
            Vantor::Widget<Button>("StarBg_btn"), Vantor::Widget<Text>("StarBg_btn/StarCount_Text"),
            Vantor::Node("StarBg_btn/starEff"), Vantor::Widget<Button>("jewel_btn"), Vantor::Widget<Text>("Jewel_text"),
            Vantor::Node("goldBrick_trans"), Vantor::Widget<Text>("goldBrick_trans/goldBrick_text"),
            Vantor::Widget<Button>("goldBrick_trans/goldBrick_btn"), Vantor::Node("goldBrick2_trans"),
            Vantor::Widget<Text>("goldBrick2_trans/goldBrick2_text"), Vantor::Node("Revenue_obj"),
            Vantor::Widget<Text>("Revenue_obj/Revenue_Text"), Vantor::Widget<Text>("Revenue_obj/Revenue2_Text")};
}

void TopmostPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    GoldCount_Text = engine::Handle<Text>(bind.Get<Text>("GoldBG_btn/GoldCount_Text"));
    StarCount_Text = engine::Handle<Text>(bind.Get<Text>("StarBg_btn/StarCount_Text"));
    Jewel_text = engine::Handle<Text>(bind.Get<Text>("Jewel_text"));
    goldBrick_text = engine::Handle<Text>(bind.Get<Text>("goldBrick_trans/goldBrick_text"));
    goldBrick2_text = engine::Handle<Text>(bind.Get<Text>("goldBrick2_trans/goldBrick2_text"));
    Revenue_Text = engine::Handle<Text>(bind.Get<Text>("Revenue_obj/Revenue_Text"));
    Revenue2_Text = engine::Handle<Text>(bind.Get<Text>("Revenue_obj/Revenue2_Text"));
    goldBrick_trans = engine::Handle<engine::GameObject>(bind.Object("goldBrick_trans"));
    goldBrick2_trans = engine::Handle<engine::GameObject>(bind.Object("goldBrick2_trans"));
    Revenue_obj = engine::Handle<engine::GameObject>(bind.Object("Revenue_obj"));
    // No open requests yet, so the first OnShow parks the brick counter out at x -200.
    showGoldBrickCount = 0;

    engine::Handle<TopmostPanel> self(this);
    // Skips a path without a button. The listener holds a handle to the bar and does nothing when
    // that no longer resolves.
    auto wire = [&](const std::string& path, std::function<void(TopmostPanel&)> f) {
        if (Button* b = bind.Get<Button>(path))
            b->onClick().AddListener([self, f] {
                if (self) f(*self);
            });
    };
    wire("jewel_btn", [](TopmostPanel& p) { p.Store(StoreType::S_jewel_1); });
    wire("goldBrick_trans/goldBrick_btn", [](TopmostPanel& p) { p.Store(StoreType::S_fruit_1); });
    // With the store off both shortcuts are hidden; their listeners stay attached but there is
    // nothing to press.
    if (!HudRules::StoreEnabled()) {
        if (auto* b = bind.Object("jewel_btn")) b->SetActive(false);
        if (auto* b = bind.Object("goldBrick_trans/goldBrick_btn")) b->SetActive(false);
    }
    // The read-out is worked out at the tap and not updated while it stays up; the next OnShow
    // hides it.
    wire("GoldBG_btn", [](TopmostPanel& p) {
        AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
        if (auto* o = p.Revenue_obj.get()) o->SetActive(true);
        if (Text* t = p.Revenue_Text.get()) LanguageMgr::SetTranstionStr(t, 1, 22);
        const int ch = Mgr()->GetGameChaperId();
        SetText(p.Revenue2_Text, GlobalMethod::Inst()->NumberExtension(Mgr()->_GetShoppingMallRevenue(true, ch)) + "/" +
                                     LanguageMgr::GetTranstionStr(1, 2));
    });
    wire("StarBg_btn", [](TopmostPanel&) { Vantor::Served<IScreens>::Get().ShowUI("MallStarPanel"); });
}

void TopmostPanel::Store(StoreType section) {
    // A store already open switches to the section instead of opening again.
    Vantor::Served<IStoreScreens>::Get().ShowStorePanel(section);
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_panelClick);
}

void TopmostPanel::OnShow(UIDataPtr) {
    SetGold();
    SetStar();
    SetJewel();
    SetgoldBrick();
    if (auto* o = Revenue_obj.get()) o->SetActive(false);
    if (auto* o = goldBrick2_trans.get()) o->SetActive(false);
    // With no panel asking for bricks the counter jumps to its parked place without a tween. If a
    // request is still open, its position is left as it is.
    if (showGoldBrickCount <= 0)
        if (auto* o = goldBrick_trans.get()) {
            auto* r = dynamic_cast<engine::RectTransform*>(o->transform());
            if (r) r->setAnchoredPosition({-200, r->anchoredPosition().y});
        }
}

// Besides writing the gold, this is where the shop-room guide gets its chance: while
// CheckGuideRate is false for that step, gold that reaches the ConstructCost of the row with ID 2
// triggers the check. The length test comes first so that this row is looked up only in a table
// with more than one row.
void TopmostPanel::SetGold() {
    SetText(GoldCount_Text, Mgr()->GetCurGold_ToString(-1));
    if (!Mgr()->CheckGuideRate(GuideStep::BuildShopRoom) && StoreAreaBasic_DataGetter::GetArrayLenth() > 1 &&
        Mgr()->GetCurGold(-1) >= StoreAreaBasic_DataGetter::GetDataByID(2).ConstructCost)
        Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::BuildShopRoom);
}
// The play counter rises at each call, including the one from OnShow, whether or not the number
// changed.
void TopmostPanel::SetStar() {
    SetText(StarCount_Text, std::to_string(Mgr()->GetMallStar(-1)));
    ++starEffPlays;
}
void TopmostPanel::SetJewel() { SetText(Jewel_text, Mgr()->GetCurJewel_ToString()); }
// Both brick counters get the same string, so an icon landing on either one finds the same amount.
void TopmostPanel::SetgoldBrick() {
    const std::string s = GlobalMethod::Inst()->NumberExtension(Mgr()->GetBook());
    SetText(goldBrick_text, s);
    SetText(goldBrick2_text, s);
    ++goldBrickRefreshes;
}

// Stops a running tween on the same rect first; a show right after a hide would otherwise leave
// two tweens pulling x to different ends.
void TopmostPanel::SlideBrick(float x, float time) {
    auto* o = goldBrick_trans.get();
    auto* r = o ? dynamic_cast<engine::RectTransform*>(o->transform()) : nullptr;
    if (!r) return;
    engine::tween::DOKill(r);
    engine::tween::DOAnchorPosX(r, x, time);
}
// Each caller must pair this with one HideGoldBrick. Two panels opening give a count of 2; closing
// one leaves 1 and the counter stays, closing the other gives 0 and it slides out.
void TopmostPanel::ShowGoldBrick() {
    ++showGoldBrickCount;
    SlideBrick(120, 0.5f);
}
void TopmostPanel::HideGoldBrick() {
    // A hide without its show (a panel made before the bar) must not leave the count below 0.
    if (showGoldBrickCount > 0) --showGoldBrickCount;
    if (showGoldBrickCount <= 0) SlideBrick(-180, 0.5f);
}
// Brings up the second brick counter as a landing place while the main one is slid out. With a
// request open the main counter is in view, and the second is not switched on. Its text is copied
// from the main one in both cases.
void TopmostPanel::ShowGoldBrick_EffPos() {
    if (showGoldBrickCount <= 0)
        if (auto* o = goldBrick2_trans.get()) o->SetActive(true);
    if (Text* a = goldBrick_text.get()) SetText(goldBrick2_text, a->text);
}
void TopmostPanel::HideGoldBrick_EffPos() {
    if (auto* o = goldBrick2_trans.get()) o->SetActive(false);
}

// Finds the display through its text component or, for bricks, its node. Null means a kind the bar
// does not show or a widget that is not bound.
engine::Transform* TopmostPanel::GetAddResEndTrans(RestId id) {
    engine::Component* c = nullptr;
    engine::GameObject* o = nullptr;
    switch (id) {
        case RestId::gold: c = GoldCount_Text.get(); break;
        case RestId::jewel: c = Jewel_text.get(); break;
        case RestId::star: c = StarCount_Text.get(); break;
        // Same test as in ShowGoldBrick_EffPos, so the icon flies to the counter that is in view.
        case RestId::book: o = showGoldBrickCount <= 0 ? goldBrick2_trans.get() : goldBrick_trans.get(); break;
        default: return nullptr;
    }
    if (c) o = c->gameObject();
    return o ? o->transform() : nullptr;
}

// On false, pos is left unchanged, so callers must check the result before using it.
bool TopmostPanel::GetAddResEndPos(RestId id, engine::Vector3& pos) {
    engine::Transform* t = GetAddResEndTrans(id);
    if (!t) return false;
    pos = t->position();
    return true;
}
