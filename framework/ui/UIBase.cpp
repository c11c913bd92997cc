/*
 * Runs a panel's life: Init builds the show and hide sequences and calls OnInit, then Show and
 * Hide replay those sequences around the OnShow and OnHide hooks. An animated panel is deactivated
 * when its hide sequence completes, an unanimated one at the end of Hide. Init must come before
 * the first Show, or the sequences are missing and the panel appears without animation.
 */
#include "framework/ui/UIBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "framework/ui/UIMgr.h"

using engine::Vector3;
namespace tw = engine::tween;

void UIBase::Init() {
    InitUIAnimation();
    OnInit();
}

void UIBase::InitUIAnimation() {
    if (animType == UIAnimType::DoNothing) return;
    auto make = [this] {
        auto s = tw::Sequence::Create();
        s->SetTarget(gameObject());
        // Without auto-kill a finished sequence stays usable, so each later Show or Hide can
        // restart it.
        s->SetAutoKill(false);
        s->SetEase(tw::Ease::OutExpo);
        s->Pause();
        return s;
    };
    showSeq = make();
    hideSeq = make();
    auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
    group->interactable = true;
    group->blocksRaycasts = true;
    group->ignoreParentGroups = false;
    animCanvasGroup = engine::Handle<engine::ui::CanvasGroup>(group);

    // The sequences carry the easing; their steps run linearly inside them.
    switch (animType) {
        case UIAnimType::DoScale: OnShowScaleTween(); break;
        case UIAnimType::DoHoriz: OnShowHorizTween(); break;
        case UIAnimType::DoVertl: OnShowVertlTween(); break;
        case UIAnimType::DoFade: OnShowFadeTween(); break;
        case UIAnimType::DoNothing: break;
    }
    // The callback holds a handle, not a bare pointer, so it does nothing if the panel is gone by
    // then.
    engine::Handle<UIBase> self(this);
    hideSeq->OnComplete([self] {
        if (self) self->OnHideSeqComplete();
    });
}

namespace {
tw::TweenPtr Linear(tw::TweenPtr t) {
    t->SetEase(tw::Ease::Linear);
    return t;
}
}  // namespace

void UIBase::OnShowScaleTween() {
    showSeq->Append(Linear(tw::DOScale(transform(), Vector3::One(), animPlayTime)));
    showSeq->Join(Linear(tw::DOFade(animCanvasGroup.get(), 1.0f, animPlayTime)));
    hideSeq->Append(Linear(tw::DOScale(transform(), Vector3::Zero(), animPlayTime)));
    hideSeq->Join(Linear(tw::DOFade(animCanvasGroup.get(), 0.0f, animPlayTime)));
}

void UIBase::OnShowHorizTween() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    // The panel waits just outside its own width: 720 wide, it starts at x = -722, slides to 0 and
    // hides back to -722.
    float w = rt->rectWidth();
    rt->setLocalPosition({-2 - w, 0, 0});
    showSeq->Append(Linear(tw::DOAnchorPosX(rt, 0.0f, animPlayTime)));
    hideSeq->Append(Linear(tw::DOAnchorPosX(rt, -2 - w, animPlayTime)));
}

void UIBase::OnShowVertlTween() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    // Same from above: a height of 1280 starts at y = 1282.
    float h = rt->rectHeight();
    rt->setLocalPosition({0, h + 2, 0});
    showSeq->Append(Linear(tw::DOAnchorPosY(rt, 0.0f, animPlayTime)));
    hideSeq->Append(Linear(tw::DOAnchorPosY(rt, h + 2, animPlayTime)));
}

void UIBase::OnShowFadeTween() {
    showSeq->Join(Linear(tw::DOFade(animCanvasGroup.get(), 1.0f, animPlayTime)));
    hideSeq->Join(Linear(tw::DOFade(animCanvasGroup.get(), 0.0f, animPlayTime)));
}

void UIBase::OnHideSeqComplete() { gameObject()->SetActive(false); }

void UIBase::Show(UIDataPtr uiDataBase) {
    bool animated = animType != UIAnimType::DoNothing && showSeq && hideSeq;
    if (animated) {
        // Scale and fade panels are reset to invisible on each show; sliding panels got their
        // start position when the sequences were built.
        if ((animType == UIAnimType::DoScale || animType == UIAnimType::DoFade) && animCanvasGroup)
            animCanvasGroup->alpha = 0;
        if (animType == UIAnimType::DoScale) transform()->setLocalScale(Vector3::Zero());
        // A hide still running would otherwise complete and deactivate the panel just shown.
        hideSeq->Pause();
        showSeq->Restart();
    }
    gameObject()->SetActive(true);
    OnShow(std::move(uiDataBase));
}

void UIBase::Hide(std::function<void()> action) {
    bool animated = animType != UIAnimType::DoNothing && showSeq && hideSeq;
    engine::Handle<UIBase> self(this);
    if (animated) {
        showSeq->Pause();
        hideSeq->Restart();
    }
    OnHide();
    // The action runs at once, not after the hide animation. It or OnHide may destroy the panel,
    // hence the handle test before the object is touched again.
    if (action) action();
    if (!animated && self) gameObject()->SetActive(false);
}

void UIBase::PreLoad() {
    // OnInit has not run at this point; it waits for the first show.
    gameObject()->SetActive(false);
    OnPreLoad();
}

void UIBase::ClosePanel(std::function<void()> action) {
    // The lookup works because UIMgr names the object after the panel's class when it loads it.
    Vantor::UIMgr::Inst()->HideUI(gameObject()->name(), std::move(action));
}
