/*
 * Starts the reward effects shown over the other panels. Each effect takes labels and icons from
 * their pools, hands them the kind or worker to show, and adds an entry to effects; from then on
 * the pooled items move, fade and return by themselves. The balloon is the exception: it is one
 * widget of this panel, driven here by tweens. PlayEff is called back by ResItem when an icon
 * lands.
 */
#include "ui/mall/GetResEffPanel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "framework/audio/AudioMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/ui/UIMgr.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/mall/AddResAnim.h"
#include "ui/mall/ResItem.h"

using engine::ui::UIParticleSystem;

// Shown once and kept up by the tips manager: it must not count as a panel in the way of a
// tutorial lesson, or no lesson could start after the first tip or reward.
GetResEffPanel::GetResEffPanel() {
    uiLevel = Vantor::UILevel::Tips;
    AlwaysDisplayed = true;
}

std::vector<Vantor::WidgetDecl> GetResEffPanel::Widgets() {
    using namespace Vantor;
    return {Node("center_trans"),
            Node("Num_trans"),
            Widget<UIParticleSystem>("gold_eff"),
            Widget<UIParticleSystem>("jewel_eff"),
            Widget<UIParticleSystem>("star_eff"),
            Node("Touch_obj"),
            Widget<engine::ui::Image>("Touch_obj/Touch_trans")};
}

void GetResEffPanel::OnInit() {
    Vantor::PanelBinder bind(*this, Widgets());
    auto trans = [&](const std::string& p) {
        // A node that isn't found leaves an empty handle, which the effects check before use.
        engine::GameObject* o = bind.Object(p);
        return engine::Handle<engine::Transform>(o ? o->transform() : nullptr);
    };
    center_trans = trans("center_trans");
    Num_trans = trans("Num_trans");
    Touch_trans = trans("Touch_obj/Touch_trans");
    Touch_obj = engine::Handle<engine::GameObject>(bind.Object("Touch_obj"));
    gold_eff = engine::Handle<UIParticleSystem>(bind.Get<UIParticleSystem>("gold_eff"));
    jewel_eff = engine::Handle<UIParticleSystem>(bind.Get<UIParticleSystem>("jewel_eff"));
    star_eff = engine::Handle<UIParticleSystem>(bind.Get<UIParticleSystem>("star_eff"));
}

void GetResEffPanel::OnShow(UIDataPtr uiDataBase) {
    // Without a record of this type the earlier one stays.
    if (auto d = std::dynamic_pointer_cast<GoldEffPanelData>(uiDataBase)) mPanelData = d;
    if (auto* o = Touch_obj.get()) o->SetActive(false);
}

void GetResEffPanel::Front() {
    transform()->SetAsLastSibling();
    AudioMgr::Inst()->PlayMusicEff(MusicEffType::M_goldanim);
    transform()->setLocalPosition(engine::Vector3{0, 0, 0});
}

engine::Transform* GetResEffPanel::Spawn(const char* pool, engine::Transform* parent) {
    engine::Transform* t = Vantor::PoolMgr::Inst()->Spawn(pool, parent);
    if (!t) return nullptr;
    // A pooled object can come back where its last flight ended. ResItem bursts from its current
    // local position, so the reset makes the icons start at the parent's origin.
    t->setLocalPosition(engine::Vector3{0, 0, 0});
    return t;
}

void GetResEffPanel::StartIcons(RestId id) {
    for (int i = 0; i < kIconCount; ++i) {
        engine::Transform* t = Spawn(ResItem::kPoolName, center_trans.get());
        ResItem* item = t ? t->gameObject()->GetComponent<ResItem>() : nullptr;
        // No target is given, so the icon looks up the HUD's end point itself. The index matters
        // on landing: 1 plays the particles, and 14 does the once-per-batch HUD work.
        if (item) item->IsStart(id, nullptr, i);
    }
}

void GetResEffPanel::SetEffShow(RestId id, const engine::BigInteger& num) {
    Front();
    if (engine::Transform* t = Spawn(AddResAnim::kPoolName, Num_trans.get())) {
        t->setLocalScale(engine::Vector3{1, 1, 1});
        if (auto* label = t->gameObject()->GetComponent<AddResAnim>()) label->OnInit(id, num);
    }
    if (id == RestId::book)
        if (TopmostPanel* top = TopmostPanel::Live()) top->ShowGoldBrick_EffPos();
    StartIcons(id);
    effects.push_back(Effect{id, num, kIconCount, false});
}

// The form without an amount: the balloon has its own path, and other kinds get the icons but no
// label.
void GetResEffPanel::SetEffShow(RestId id) {
    if (id == RestId::balloon) {
        engine::GameObject* obj = Touch_obj.get();
        engine::Transform* t = Touch_trans.get();
        // Entered before the widgets are checked, so the list shows the request even when there is
        // no balloon to move.
        effects.push_back(Effect{id, std::nullopt, 0, true});
        if (!obj || !t) return;
        obj->SetActive(true);
        // Ends the pause or flight of an earlier balloon, whose completion would otherwise hide
        // this one midway.
        engine::tween::DOKill(t);
        // A second balloon starts from the middle again, not where the first one ended.
        t->setLocalPosition(engine::Vector3{0, 0, 0});
        t->setLocalScale(engine::Vector3{1, 1, 1});
        engine::Handle<GetResEffPanel> self(this);
        // Scaling from 1 to 1 changes nothing to see; the tween serves as a 0.8 s wait on real
        // time. With the 1 s flight the balloon is up for 1.8 s. The handle lets the callbacks
        // notice that the panel has gone.
        engine::tween::DOScale(t, 1.0f, kBalloonPause)->SetUpdate(true).OnComplete([self] {
            if (!self) return;
            engine::Transform* tt = self->Touch_trans.get();
            if (!tt) return;
            // Its own position is the fallback: without a main menu or an end point the balloon
            // shrinks where it is.
            engine::Vector3 end = tt->position();
            if (MainMenuPanel* menu = Vantor::UIMgr::Inst()->GetUIByAllUIDic<MainMenuPanel>())
                if (engine::Transform* e = menu->GetAddResEndTrans(RestId::balloon)) end = e->position();
            engine::tween::DOScale(tt, 0.3f, kBalloonFlight)->SetUpdate(true);
            engine::tween::DOMove(tt, end, kBalloonFlight)->SetUpdate(true).OnComplete([self] {
                if (self)
                    if (auto* o = self->Touch_obj.get()) o->SetActive(false);
            });
        });
        return;
    }
    // Takes down a balloon that may still be showing.
    if (auto* o = Touch_obj.get()) o->SetActive(false);
    Front();
    StartIcons(id);
    effects.push_back(Effect{id, std::nullopt, kIconCount, false});
}

void GetResEffPanel::SetClipEffShow(int id, int num) {
    Front();
    if (engine::Transform* t = Spawn(AddResAnim::kPoolName, Num_trans.get())) {
        t->setLocalScale(engine::Vector3{1, 1, 1});
        if (auto* label = t->gameObject()->GetComponent<AddResAnim>()) label->OnInit_clip(id, num);
    }
    for (int i = 0; i < kIconCount; ++i) {
        engine::Transform* t = Spawn(ResItem::kPoolName, center_trans.get());
        // The one-argument form is the manager card: it bursts out and fades, with no flight to
        // the HUD.
        if (ResItem* item = t ? t->gameObject()->GetComponent<ResItem>() : nullptr) item->IsStart(id);
    }
    // Here the id field carries the worker's ID, not a currency.
    effects.push_back(Effect{static_cast<RestId>(id), engine::BigInteger(num), kIconCount, false});
}

// Kinds other than gold, jewel and star have no particles, and the call does nothing for them.
void GetResEffPanel::PlayEff(RestId id) {
    UIParticleSystem* p = id == RestId::gold    ? gold_eff.get()
                          : id == RestId::jewel ? jewel_eff.get()
                          : id == RestId::star  ? star_eff.get()
                                                : nullptr;
    if (p) p->Play();
}
