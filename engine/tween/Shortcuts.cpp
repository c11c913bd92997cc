/*
 * Builds tweens that each drive one property of a transform or UI element. The functions supply a
 * getter, a setter, an end value and a duration; Make ties both accessors to a handle on the
 * target and creates the tweener. DOJump is the exception in shape: it takes the tween of DOMove
 * and replaces its interpolation.
 */
#include "engine/tween/Shortcuts.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::tween {

namespace {
// The setter only writes while the target lives (a sequence may outlive it).
template <class T, class O, class G, class S>
std::shared_ptr<Tweener<T>> Make(O* o, G get, S set, T end, float duration) {
    // The lambdas keep this handle, not the raw pointer, and test it on every call. Once it reads
    // false, the getter yields a default T and the setter does nothing.
    Handle<O> h(o);
    auto tw = Tweener<T>::Create(
        [h, get]() -> T { return h ? get(h.get()) : T{}; },
        [h, set](const T& v) {
            if (h) set(h.get(), v);
        },
        end, duration);
    tw->SetTarget(o);
    return tw;
}
}  // namespace

Vector3Tween DOMove(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(t, [](Transform* x) { return x->position(); },
                         [](Transform* x, const Vector3& v) { x->setPosition(v); }, end, d);
}

FloatTween DOMoveX(Transform* t, float end, float d) {
    return Make<float>(t, [](Transform* x) { return x->position().x; },
                       [](Transform* x, const float& v) {
                           // The position is read afresh at every write and only x is replaced. A
                           // position captured at creation would undo whatever moved y or z
                           // meanwhile, such as a DOMoveY on the same transform.
                           Vector3 p = x->position();
                           x->setPosition({v, p.y, p.z});
                       },
                       end, d);
}

FloatTween DOMoveY(Transform* t, float end, float d) {
    return Make<float>(t, [](Transform* x) { return x->position().y; },
                       [](Transform* x, const float& v) {
                           // Keeps the current x and z, so it can run beside DOMoveX.
                           Vector3 p = x->position();
                           x->setPosition({p.x, v, p.z});
                       },
                       end, d);
}

Vector3Tween DOLocalMove(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(t, [](Transform* x) { return x->localPosition(); },
                         [](Transform* x, const Vector3& v) { x->setLocalPosition(v); }, end, d);
}

FloatTween DOLocalMoveX(Transform* t, float end, float d) {
    return Make<float>(t, [](Transform* x) { return x->localPosition().x; },
                       [](Transform* x, const float& v) {
                           // Reads and writes must both use the local position; mixing in
                           // position() would put y and z in another space.
                           Vector3 p = x->localPosition();
                           x->setLocalPosition({v, p.y, p.z});
                       },
                       end, d);
}

FloatTween DOLocalMoveY(Transform* t, float end, float d) {
    return Make<float>(t, [](Transform* x) { return x->localPosition().y; },
                       [](Transform* x, const float& v) {
                           Vector3 p = x->localPosition();
                           x->setLocalPosition({p.x, v, p.z});
                       },
                       end, d);
}

Vector3Tween DOScale(Transform* t, Vector3 end, float d) {
    return Make<Vector3>(t, [](Transform* x) { return x->localScale(); },
                         [](Transform* x, const Vector3& v) { x->setLocalScale(v); }, end, d);
}

// Uniform form: an end of 2 becomes {2, 2, 2}.
Vector3Tween DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3{end, end, end}, d); }

Vector3Tween DOJump(Transform* t, Vector3 end, float power, int jumps, float d) {
    auto tw = DOMove(t, end, d);
    // Zero jumps would leave the path flat, so at least one hop is made.
    if (jumps < 1) jumps = 1;
    tw->interpolate = [power, jumps](const Vector3& a, const Vector3& b, float p) {
        Vector3 v = LerpValue(a, b, p);
        // The fraction is the progress within the current hop: p = 0.75 with 2 jumps gives 1.5, so
        // the second hop is half done.
        float f = p * static_cast<float>(jumps);
        f -= std::floor(f);
        // From p = 1 on no height is added, so the move finishes on the interpolated point even if
        // p goes past 1.
        if (p >= 1) f = 0;
        // 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so power is the peak height
        // above the straight path; at f = 0.25 the lift is 0.75 of it.
        v.y += power * 4 * f * (1 - f);
        return v;
    };
    return tw;
}

Vector2Tween DOAnchorPos(RectTransform* t, Vector2 end, float d) {
    return Make<Vector2>(t, [](RectTransform* x) { return x->anchoredPosition(); },
                         [](RectTransform* x, const Vector2& v) { x->setAnchoredPosition(v); }, end, d);
}

FloatTween DOAnchorPosX(RectTransform* t, float end, float d) {
    // The other coordinate comes from the live anchored position, so tweens on x and y can
    // overlap.
    return Make<float>(t, [](RectTransform* x) { return x->anchoredPosition().x; },
                       [](RectTransform* x, const float& v) { x->setAnchoredPosition({v, x->anchoredPosition().y}); },
                       end, d);
}

FloatTween DOAnchorPosY(RectTransform* t, float end, float d) {
    return Make<float>(t, [](RectTransform* x) { return x->anchoredPosition().y; },
                       [](RectTransform* x, const float& v) { x->setAnchoredPosition({x->anchoredPosition().x, v}); },
                       end, d);
}

FloatTween DOFade(ui::CanvasGroup* g, float end, float d) {
    return Make<float>(g, [](ui::CanvasGroup* x) { return x->alpha; },
                       [](ui::CanvasGroup* x, const float& v) { x->alpha = v; }, end, d);
}

// Writes only the alpha and leaves red, green and blue to other code.
FloatTween DOFade(ui::Graphic* g, float end, float d) {
    return Make<float>(g, [](ui::Graphic* x) { return x->color.a; },
                       [](ui::Graphic* x, const float& v) { x->color.a = v; }, end, d);
}

// Writes all of the color, alpha included, so a DOFade running on the same graphic competes with
// it and the last write stands.
ColorTween DOColor(ui::Graphic* g, Color end, float d) {
    return Make<Color>(g, [](ui::Graphic* x) { return x->color; },
                       [](ui::Graphic* x, const Color& v) { x->color = v; }, end, d);
}

// Goes through the image's accessors, unlike the fades, which write the field directly.
FloatTween DOFillAmount(ui::Image* i, float end, float d) {
    return Make<float>(i, [](ui::Image* x) { return x->fillAmount(); },
                       [](ui::Image* x, const float& v) { x->setFillAmount(v); }, end, d);
}

}  // namespace engine::tween
