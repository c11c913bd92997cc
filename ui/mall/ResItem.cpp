/*
 * Runs one pooled icon from its burst to its return. Either IsStart resets what the last use left
 * behind and calls Burst; when that move ends, a currency icon flies to its target and Arrive
 * updates the HUD, while a card only fades in Update. Both ways end in Back. A negative index_
 * marks a card, and the two beginHide flags tell Update which fade is running.
 */
#include "ui/mall/ResItem.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"
#include "framework/pool/PoolMgr.h"
#include "framework/resources/ResMgr.h"
#include "framework/ui/UIMgr.h"
#include "ui/hud/MainMenuPanel.h"
#include "ui/hud/TopmostPanel.h"
#include "ui/mall/GetResEffPanel.h"

using engine::Vector3;

namespace {
// Indexes run from 0, so with fifteen icons this is 14.
constexpr int kLastIcon = GetResEffPanel::kIconCount - 1;

engine::ui::Sprite Icon(const std::string& name) { return ResMgr::Inst()->LoadTexture(ResItem::kAtlas, name); }

// A random point inside the unit circle, made a direction; none when it is (nearly) the centre.
Vector3 RandomDirection() {
    const float r = std::sqrt(engine::Random::Value());
    const float a = engine::Random::Range(0.0f, 6.2831853f);
    const float x = r * std::cos(a), y = r * std::sin(a);
    const float len = std::sqrt(x * x + y * y);
    // Dividing by a length near zero would give a useless direction; with none, the icon stays
    // where it was spawned.
    if (len <= 1e-5f) return Vector3{0, 0, 0};
    return Vector3{x / len, y / len, 0};
}
}  // namespace

std::string ResItem::IconName(RestId id) { return "money_" + std::to_string(static_cast<int>(id)); }
std::string ResItem::ClipIconName(int workerId) { return "workerClip_" + std::to_string(workerId); }

std::vector<Vantor::WidgetDecl> ResItem::Widgets() { return {Vantor::Widget<engine::ui::Image>("Iocn_img")}; }

void ResItem::Bind() {
    if (bound_) return;
    bound_ = true;
    Vantor::PanelBinder bind(*this, Widgets());
    if (!Iocn_img) Iocn_img = engine::Handle<engine::ui::Image>(bind.Get<engine::ui::Image>("Iocn_img"));
    if (!alpha) {
        auto* g = gameObject()->GetComponent<engine::ui::CanvasGroup>();
        if (!g) g = gameObject()->AddComponent<engine::ui::CanvasGroup>();
        alpha = engine::Handle<engine::ui::CanvasGroup>(g);
    }
}

void ResItem::IsStart(RestId id, engine::Transform* target, int index) {
    Bind();
    gameObject()->SetActive(true);
    if (auto* g = alpha.get()) g->alpha = 1;
    beginHide = false;
    beginHide2 = false;  // a card's fade must not carry into this flight
    index_ = index;
    flying_ = id;
    // The sprite is loaded only when the kind differs from the one already shown.
    if (_id != static_cast<int>(id)) {
        if (auto* img = Iocn_img.get()) img->sprite = Icon(IconName(id));
        _id = static_cast<int>(id);
    }
    if (!target) {
        Vantor::UIMgr* ui = Vantor::UIMgr::Inst();
        // The end points belong to the main menu, so it is opened when it doesn't exist yet.
        if (!ui->GetUIByAllUIDic<MainMenuPanel>()) ui->ShowUI<MainMenuPanel>();
        if (MainMenuPanel* menu = ui->GetUIByAllUIDic<MainMenuPanel>()) target = menu->GetAddResEndTrans(id);
    }
    posCom = engine::Handle<engine::Transform>(target);
    Burst();
}

void ResItem::IsStart(int workerId) {
    Bind();
    gameObject()->SetActive(true);
    if (auto* g = alpha.get()) g->alpha = 1;
    beginHide = false;
    beginHide2 = false;
    index_ = -1;
    // The card's sprite is set every time, and the next currency use sets its own again.
    if (auto* img = Iocn_img.get()) img->sprite = Icon(ClipIconName(workerId));
    _id = 0;
    posCom = engine::Handle<engine::Transform>();
    Burst();
}

void ResItem::Burst() {
    engine::Transform* t = transform();
    // A move left from an earlier use would pull against the new one and run its completion.
    engine::tween::DOKill(t);
    const float s = engine::Random::Range(0.8f, 1.5f);
    t->setLocalScale(Vector3{s, s, s});
    const Vector3 dir = RandomDirection();
    const float dist = engine::Random::Range(150.0f, 350.0f);
    const float sign = engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
    const Vector3 from = t->localPosition();
    // From (0, 0) with direction (0.6, 0.8), distance 200 and sign -1, the icon goes to (-120,
    // -160).
    const Vector3 to{from.x + dir.x * dist * sign, from.y + dir.y * dist * sign, 0};
    const bool card = index_ < 0;
    engine::tween::DOLocalMove(t, to, kBurstTime)->SetUpdate(true).OnComplete([this, card] {
        if (card) {
            beginHide2 = true;
            HideCurtime2 = 0;
            return;
        }
        beginHide = true;
        HideCurtime = 0;
        engine::Transform* target = posCom.get();
        // The target's position is read now, after the burst, so a display that moved meanwhile is
        // still hit. Without a target the icon stays in place for the flight time and then arrives
        // as usual.
        const Vector3 end = target ? target->position() : transform()->position();
        // Between 0.2 and 0.65 s, so the icons of a batch land one after another.
        const float time = engine::Random::Range(0.2f, hideTime + 0.2f);
        engine::tween::DOMove(transform(), end, time)->SetUpdate(true).OnComplete([this] { Arrive(); });
    });
}

void ResItem::Update() {
    const float dt = engine::Time::deltaTime();
    if (beginHide) {
        HideCurtime += dt;
        // Fading starts once 0.25 s have passed and takes 0.1 per frame, about ten frames from
        // full to nothing. For a currency icon this is only looks: the end of its move, not its
        // alpha, sends it back.
        if (HideCurtime > hideTime - 0.2f)
            if (auto* g = alpha.get()) g->alpha -= 0.1f;
    }
    if (beginHide2) {
        HideCurtime2 += dt;
        if (HideCurtime2 > hideTime - 0.2f)
            if (auto* g = alpha.get()) g->alpha -= 0.1f;
        // A card has no second move, so its fade decides when it returns; without a group it goes
        // back at once.
        if (auto* g = alpha.get(); !g || g->alpha <= 0) {
            beginHide2 = false;
            Back();
        }
    }
}

void ResItem::Arrive() {
    beginHide = false;
    // One index out of the batch is picked so that the particles play once, not fifteen times.
    if (index_ == 1)
        if (auto* eff = Vantor::UIMgr::Inst()->GetUIByAllUIDic<GetResEffPanel>()) eff->PlayEff(flying_);
    TopmostPanel* top = TopmostPanel::Live();
    if (top) {
        if (flying_ == RestId::book) {
            // The book display is refreshed by each icon that lands, jewel and gold only by index
            // 14. That icon was spawned last but, as flight times are random, needn't land last.
            top->SetgoldBrick();
            if (index_ == kLastIcon) top->HideGoldBrick_EffPos();
        } else if (flying_ == RestId::jewel && index_ == kLastIcon) {
            top->SetJewel();
        } else if (flying_ == RestId::gold && index_ == kLastIcon) {
            top->SetGold();
        }
    }
    Back();
}

void ResItem::Back() {
    // The tweens' callbacks hold a plain pointer to this item, so none may outlive its use and
    // fire on a pooled or reused icon.
    engine::tween::DOKill(transform());
    Vantor::PoolMgr::Inst()->Despawn(transform());
}
