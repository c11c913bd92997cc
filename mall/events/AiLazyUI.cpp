/*
 * Ties a marker to a worker in both directions: ShowUI stores the worker here and this marker in
 * the worker's aiLazyUI, Update copies the worker's position, and OnClick passes the worker to the
 * camera and the panel. The worker is held by handle and tested for null where it is used, so
 * without one the marker just stays where it is.
 */
#include "mall/events/AiLazyUI.h"

#include "agents/IAgentScene.h"
#include "agents/staff/AiCashier.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/globalmethod/GlobalMethod.h"
#include "player/PlayerDataMgr.h"
#include "tutorial/IGuideMgr.h"
#include "ui/IScreens.h"
#include "ui/rewards/events/SceneEventPanels.h"

void AiLazyUI::Awake() {
    if (!fill_img) fill_img = engine::Handle<engine::ui::Image>(gameObject()->GetComponentInChildren<engine::ui::Image>(true));
    if (!lazyAnim)
        lazyAnim = engine::Handle<engine::ui::SkeletonGraphic>(
            gameObject()->GetComponentInChildren<engine::ui::SkeletonGraphic>(true));
}

void AiLazyUI::Update() {
    if (Ai_Move* worker = ai.get()) transform()->setPosition(worker->transform()->position());
}

void AiLazyUI::ShowUI(Ai_Move* _ai) {
    if (lazyAnim) lazyAnim->gameObject()->SetActive(false);
    ai = engine::Handle<Ai_Move>(_ai);
    // A null worker has already replaced the old one here, so Update stops moving the marker.
    if (!_ai) return;
    transform()->setPosition(_ai->transform()->position());
    _ai->aiLazyUI = engine::Handle<AiLazyUI>(this);
    if (!Vantor::PlayerDataMgr::Inst()->CheckGuideRate(GuideStep::lazy)) {
        // Stored before the trigger, so the marker is in place when the guide starts.
        GlobalMethod::Inst()->aiLazy_guide = engine::Handle<engine::Component>(this);
        Vantor::Served<IGuideMgr>::Get().CheckTriggerGuide(GuideStep::lazy);
    }
}

void AiLazyUI::OnClick() {
    GlobalMethod::clickTime = engine::Time::time();
    Ai_Move* worker = ai.get();
    Vantor::Served<ICameraExcursion>::Get().MoveCamera(worker ? worker->transform() : nullptr, 15);
    // Null for staff that are not cashiers: the panel still opens, but LazyOver2 is skipped.
    auto* cashier = dynamic_cast<AiCashier*>(worker);
    Vantor::Served<IScreens>::Get().ShowUI("AiLazyPanel", AiLazyPanelData::Of(cashier));
    gameObject()->SetActive(false);
    if (cashier) cashier->LazyOver2();
    clickTime = engine::Time::time();
}

void AiLazyUI::SetDownTime(float fill) {
    fill_ = fill;
    if (fill_img) fill_img->setFillAmount(fill);
}
