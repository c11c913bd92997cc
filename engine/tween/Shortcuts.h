#pragma once
// Tweens of the common targets. Each starts playing in the next tween update, from the value
// the target has then, and dies with its target.
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Graphic;
class Image;
}  // namespace engine::ui

namespace engine::tween {

using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;
using Vector2Tween = std::shared_ptr<Tweener<Vector2>>;
using FloatTween = std::shared_ptr<Tweener<float>>;
using ColorTween = std::shared_ptr<Tweener<Color>>;

Vector3Tween DOMove(Transform* t, Vector3 end, float duration);
FloatTween DOMoveX(Transform* t, float end, float duration);
FloatTween DOMoveY(Transform* t, float end, float duration);
Vector3Tween DOLocalMove(Transform* t, Vector3 end, float duration);
FloatTween DOLocalMoveX(Transform* t, float end, float duration);
FloatTween DOLocalMoveY(Transform* t, float end, float duration);
Vector3Tween DOScale(Transform* t, Vector3 end, float duration);
Vector3Tween DOScale(Transform* t, float end, float duration);
// A world move in numJumps arcs of the given height.
Vector3Tween DOJump(Transform* t, Vector3 end, float jumpPower, int numJumps, float duration);

Vector2Tween DOAnchorPos(RectTransform* t, Vector2 end, float duration);
FloatTween DOAnchorPosX(RectTransform* t, float end, float duration);
FloatTween DOAnchorPosY(RectTransform* t, float end, float duration);

FloatTween DOFade(ui::CanvasGroup* g, float end, float duration);
FloatTween DOFade(ui::Graphic* g, float end, float duration);
ColorTween DOColor(ui::Graphic* g, Color end, float duration);
FloatTween DOFillAmount(ui::Image* i, float end, float duration);

// Kills the tweens of this target (a transform, graphic, group or object).
inline int DOKill(const Object* target, bool complete = false) { return TweenManager::KillTweensOf(target, complete); }

}  // namespace engine::tween
