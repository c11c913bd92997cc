/*
 * Runs one of four animations on its object, chosen by type. Start prepares the chosen one and
 * sets begin; Update then advances it each frame until a one-shot zoom or a fade clears begin.
 * Movement is the exception, as a tween created in Start drives it.
 */
#include "framework/ui/ComAnima_UI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Shortcuts.h"

namespace Mq {

void ComAnima_UI::Start() {
    rectTrans = engine::Handle<engine::RectTransform>(gameObject()->rectTransform());
    begin = true;
    switch (type) {
        case AnimaType::消失: {
            auto* g = canvasGroup.get();
            // An assigned group wins, then one already on the object; only when both are absent is
            // one added.
            if (!g) g = gameObject()->GetComponent<engine::ui::CanvasGroup>();
            if (!g) g = gameObject()->AddComponent<engine::ui::CanvasGroup>();
            canvasGroup = engine::Handle<engine::ui::CanvasGroup>(g);
            g->alpha = 1;
            hide.curTime = 0;
            break;
        }
        case AnimaType::放大缩小:
            // One-shot zoom: x is the starting scale and y the final one. With 1.2 and 0.8 at
            // speed 5, _speed becomes -5 and the zoom takes about 0.08 s.
            if (!zoomIn.loop) {
                float s = zoomIn.max_min.x;
                transform()->setLocalScale({s, s, s});
                if (s > zoomIn.max_min.y) zoomIn._speed = -std::fabs(zoomIn.speed);
                else if (s < zoomIn.max_min.y) zoomIn._speed = std::fabs(zoomIn.speed);
            }
            break;
        case AnimaType::移动:
            if (followParent && rectTrans) {
                move.initPos = rectTrans->anchoredPosition();
                // end_pos is an offset from where the element stands now, not an absolute
                // position.
                move.endPos = move.initPos + move.end_pos;
                moveTween_ = engine::tween::DOAnchorPos(rectTrans.get(), move.endPos, move.speed);
                moveTween_->SetLoops(-1, engine::tween::LoopType::Yoyo);
            }
            break;
        case AnimaType::旋转: break;
    }
}

void ComAnima_UI::Update() {
    if (!begin) return;
    float dt = engine::Time::deltaTime();
    engine::Transform* t = transform();
    switch (type) {
        case AnimaType::旋转: {
            // The default speed of 5 turns 50 degrees a second.
            float deg = 10 * rota.speed * dt;
            if (followParent)  // about the world z axis through its own position
                t->setRotation(engine::Quaternion::AngleAxis(-deg, {0, 0, 1}) * t->rotation());
            else
                t->setLocalRotation(t->localRotation() * engine::Quaternion::AngleAxis(deg, {0, 0, 1}));
            break;
        }
        case AnimaType::放大缩小: {
            engine::Vector3 s = t->localScale();
            float d = zoomIn._speed * dt;
            s = {s.x + d, s.y + d, s.z + d};
            t->setLocalScale(s);
            if (zoomIn.loop) {
                // The sign is set outright and not flipped, so a scale still out of range on the
                // next frame keeps heading back.
                if (s.x > zoomIn.max_min.x) zoomIn._speed = -std::fabs(zoomIn.speed);
                else if (s.x < zoomIn.max_min.y) zoomIn._speed = std::fabs(zoomIn.speed);
            } else if ((zoomIn._speed > 0 && s.x >= zoomIn.max_min.y) || (zoomIn._speed < 0 && s.x <= zoomIn.max_min.y)) {
                begin = false;
            }
            break;
        }
        case AnimaType::移动: break;
        case AnimaType::消失: {
            if (hide.curTime < hide.time) {
                hide.curTime += dt;
                break;
            }
            auto* g = canvasGroup.get();
            if (!g) break;
            // The default speed of 5 removes 25 alpha a second, so a full fade lasts about 0.04 s
            // once the wait is over.
            g->alpha -= 0.5f * hide.speed * 10 * dt;
            if (g->alpha <= 0) {
                begin = false;
                gameObject()->SetActive(false);
            }
            break;
        }
    }
}

}  // namespace Mq
