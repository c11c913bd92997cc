/*
 * Settings and running state of the UI animation component. Each animation has its own struct, and
 * type decides which of them is used.
 */
#pragma once
// A configurable UI animation: turn, pulse or one-shot zoom, move back and forth, or fade out.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace Mq {

enum class AnimaType { 旋转 = 0, 放大缩小 = 1, 移动 = 2, 消失 = 3 };

struct Rota_Anima {
    float speed = 5;
};
struct ZoomIn_Anima {
    bool loop = true;
    float speed = 5;
    // The signed rate in use, derived from speed; its sign tells growing from shrinking.
    float _speed = 5;
    // When looping, x is the upper and y the lower turning point; otherwise x is the start and y
    // the end.
    engine::Vector2 max_min{1.2f, 0.8f};
};
struct Move_Anima {
    bool loop = true;
    float speed = 5;
    engine::Vector2 end_pos{0, 1};
    engine::Vector2 initPos{0, 0};
    engine::Vector2 endPos{0, 0};
    bool roundTrip = false;
};
struct Hide_Anima {
    // Seconds to wait before the fade begins.
    float time = 1;
    float speed = 5;
    float curTime = 0;
};

class ComAnima_UI : public engine::Component {
public:
    // Turning: picks the world z axis over the object's own. Moving: without it no tween is
    // created and the element stays still.
    bool followParent = true;
    AnimaType type = AnimaType::旋转;
    Rota_Anima rota;
    ZoomIn_Anima zoomIn;
    Move_Anima move;
    Hide_Anima hide;
    engine::Handle<engine::RectTransform> rectTrans;
    bool begin = false;
    engine::Handle<engine::ui::CanvasGroup> canvasGroup;

    ComAnima_UI() { SetFrameHooks(true, false, false); }
    void Start() override;
    void Update() override;

private:
    engine::tween::TweenPtr moveTween_;
};

}  // namespace Mq
