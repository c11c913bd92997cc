#pragma once
// Tells a tap on the mall scene from a drag or a long press, casts a ray from the main camera
// through the tapped point and calls the handler the tag of the first object hit registered
// (TapHandlers).
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

class ClickRayMgr : public engine::Component {
public:
    bool WX_GameOr_DY_Game = false;
    bool init = false;
    bool isPhone = true;
    bool isMouseMoved = false;
    float mouseMoveDist = 0.02f;
    engine::Vector2 m_enterPos{0, 0};
    float m_enterTime = 0;
    float m_fingerMoveDist = 20;
    float m_clickTime = 1.5f;

    static constexpr float kRayLength = 500;
    static constexpr float kClickGuardSeconds = 1;  // after GlobalMethodClock::clickTime

    void Start() override;
    void Update() override;

    // The detection on the first touch, once per frame.
    void ShootRayByTouch();
    // The ray through a screen point (z 0).
    void StartShoot(engine::Vector3 screenPos);
    // The tag handler of the object hit.
    void HandleShoot(engine::Transform* hit);

    // What the last ray did, so that a tester (the console's `tap`) can say what a tap reached.
    struct Shot {
        enum class Outcome { None, Missed, Guarded, NoHandler, Handled };
        Outcome outcome = Outcome::None;  // None: no ray cast since the last Forget
        engine::Handle<engine::Transform> hit;
        std::string object, tag;  // kept as names: the handler may destroy what it hit
    };
    const Shot& lastShot() const { return lastShot_; }
    void ForgetLastShot() { lastShot_ = Shot{}; }

    static void Register();

private:
    Shot lastShot_;
    int64_t startFrame_ = -1;
};
