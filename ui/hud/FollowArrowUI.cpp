/*
 * Begin resolves an agent's name to handles and switches the arrow on, Update refreshes the bar of
 * a lazy arrow each frame, and End drops the target and hides the object. Start wires the tap to
 * Click, which moves the camera to the target.
 */
#include "ui/hud/FollowArrowUI.h"

#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Selectable.h"
#include "framework/pool/PoolMgr.h"
#include "mall/events/ConstMgr.h"

void FollowArrowUI::Start() {
    // An image set in the layout is kept; otherwise the first one found among the children serves
    // as the bar.
    if (!down_img)
        if (auto* img = gameObject()->GetComponentInChildren<engine::ui::Image>()) down_img = engine::Handle<engine::ui::Image>(img);
    auto* b = gameObject()->GetComponent<engine::ui::Button>();
    if (!b) b = gameObject()->AddComponent<engine::ui::Button>();
    // The listener holds a handle, not a raw this, so a click arriving after the component is gone
    // does nothing.
    engine::Handle<FollowArrowUI> self(this);
    b->onClick().AddListener([self] {
        if (self) self->Click();
    });
}

engine::ui::Image* FollowArrowUI::Begin(const std::string& agent, float time) {
    curTime = maxTime = time;
    gameObject()->SetActive(true);
    targetName = agent;
    target = engine::Handle<engine::GameObject>(agent.empty() ? nullptr : engine::World::Get().Find(agent));
    target_cashier = {};
    // Looked up for the lazy kind alone. An unknown name or an object without AiCashier leaves the
    // handle empty, and the next Update then ends the arrow.
    if (UnusualState == static_cast<int>(UnusualStateUI::lazy))
        if (engine::GameObject* t = target.get()) target_cashier = engine::Handle<AiCashier>(t->GetComponent<AiCashier>());
    beginFollow = true;
    return down_img.get();
}

void FollowArrowUI::End() {
    beginFollow = false;
    target = {};
    target_cashier = {};
    targetName.clear();
    gameObject()->SetActive(false);
}

void FollowArrowUI::Update() {
    // A thief arrow stops here, so its bar is not driven by Update; Begin returns the image to its
    // caller.
    if (!beginFollow || UnusualState != static_cast<int>(UnusualStateUI::lazy)) return;
    // A lazy arrow needs its worker; one that is gone (or never was a staff member) takes the
    // arrow away.
    const AiCashier* worker = target_cashier.get();
    if (!worker) {
        End();
        return;
    }
    // The bar is the worker's own lazy time left, so it ends with the laziness.
    if (engine::ui::Image* img = down_img.get()) {
        const float max = Vantor::ConstMgr::Get().lazyMaxTime;
        // With lazyMaxTime 10 and lazyTime 4 the bar shows 0.6. At lazyTime 12 the result is -0.2,
        // which the clamp turns into 0. A maximum of zero gives an empty bar and avoids the
        // division.
        const float f = max > 0 ? 1 - worker->lazyTime / max : 0;
        img->setFillAmount(f < 0 ? 0 : f > 1 ? 1 : f);
    }
}

void FollowArrowUI::Click() {
    engine::GameObject* t = target.get();
    if (!t) return;
    Vantor::Served<ICameraExcursion>::Get().MoveCamera1(t->transform(), 0.3f);
    // Spawn may give null, in which case the camera still moves but no marker is placed.
    if (engine::Transform* marker = Vantor::PoolMgr::Inst()->Spawn("FollowArrowUI")) marker->setPosition(t->transform()->position());
}

void FollowArrowUI::Register() {
    engine::ComponentRegistry::Get()
        .Register<FollowArrowUI>("FollowArrowUI")
        .Field("UnusualState", &FollowArrowUI::UnusualState)
        .Field("down_img", &FollowArrowUI::down_img);
}
