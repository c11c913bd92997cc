/*
 * Follows the first touch through its phases and turns a short, still one into a ray. Update arms
 * the detection and runs ShootRayByTouch, which hands a finished tap to StartShoot; a hit goes on
 * to HandleShoot, which looks the tag up in TapHandlers. Began sets the state that Moved and Ended
 * read, and lastShot_ keeps the result.
 */
#include "framework/taps/ClickRayMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/world/Input.h"
#include "engine/world/Physics.h"
#include "framework/taps/CarmerMgr.h"
#include "framework/taps/TapHandlers.h"

// The field holds -1 until this runs, which keeps Update from arming. With Start in frame 40, taps
// count from frame 41.
void ClickRayMgr::Start() { startFrame_ = engine::Time::frameCount(); }

void ClickRayMgr::Update() {
    // Taps count from the frame after the component starts.
    if (!init && startFrame_ >= 0 && engine::Time::frameCount() > startFrame_) init = true;
    if (init && engine::Input::EventSystemPresent()) ShootRayByTouch();
}

void ClickRayMgr::ShootRayByTouch() {
    if (engine::Input::touchCount() <= 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
    case engine::TouchPhase::Began:
        if (engine::Input::IsPointerOverUi(touch.fingerId)) {
            // A touch that begins on the UI is marked as moved, so its Ended phase casts no ray
            // into the scene behind.
            isMouseMoved = true;
        } else {
            isMouseMoved = false;
            m_enterPos = touch.position;
            m_enterTime = engine::Time::time();
        }
        break;
    case engine::TouchPhase::Moved:
        // The flag stays set until the next Began: a finger that strays 20 or more and comes back
        // is still a drag.
        if (engine::Vector2::Distance(touch.position, m_enterPos) >= m_fingerMoveDist) isMouseMoved = true;
        break;
    case engine::TouchPhase::Ended:
        // Both limits must hold: with the default 1.5, a still finger lifted after 1.6 s is a long
        // press and does nothing.
        if (!isMouseMoved && engine::Time::time() - m_enterTime <= m_clickTime)
            StartShoot({touch.position.x, touch.position.y, 0});
        break;
    case engine::TouchPhase::Stationary:
    case engine::TouchPhase::Canceled:
        break;
    }
}

void ClickRayMgr::StartShoot(engine::Vector3 screenPos) {
    Vantor::CarmerMgr* mgr = Vantor::CarmerMgr::Inst();
    engine::Camera* cam = mgr ? mgr->MainCamera() : nullptr;
    if (!cam) return;
    engine::Ray ray = cam->ScreenPointToRay(screenPos);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(ray, kRayLength, engine::Physics::kDefaultRaycastLayers, hit)) HandleShoot(hit.transform);
    else lastShot_ = Shot{Shot::Outcome::Missed, {}, "", ""};
}

void ClickRayMgr::HandleShoot(engine::Transform* hitTrans) {
    if (!hitTrans) return;
    const std::string& tag = hitTrans->gameObject()->tag();
    // Recorded as Guarded first, so the early return below leaves the right outcome. Name and tag
    // are copied while the object surely exists.
    lastShot_ = Shot{Shot::Outcome::Guarded, engine::Handle<engine::Transform>(hitTrans), hitTrans->gameObject()->name(), tag};
    // A tap already consumed by a marker must not also act on the object behind it. With clickTime
    // 10.0, a hit at 10.6 is dropped and one at 11.0 goes through.
    if (engine::Time::time() - GlobalMethodClock::clickTime < kClickGuardSeconds) return;
    // The tag's owner acts on it; a tag nobody registered (StartTag, fountain, office) does nothing.
    const TapHandlers::Entry* e = TapHandlers::Find(tag);
    // Set before the call, since the handler may destroy the object.
    lastShot_.outcome = e && e->handler ? Shot::Outcome::Handled : Shot::Outcome::NoHandler;
    if (e && e->handler) e->handler(hitTrans);
}

void ClickRayMgr::Register() {
    engine::ComponentRegistry::Get()
        .Register<ClickRayMgr>("ClickRayMgr")
        .Field("WX_GameOr_DY_Game", &ClickRayMgr::WX_GameOr_DY_Game)
        .Field("isPhone", &ClickRayMgr::isPhone)
        .Field("mouseMoveDist", &ClickRayMgr::mouseMoveDist)
        .Field("m_fingerMoveDist", &ClickRayMgr::m_fingerMoveDist)
        .Field("m_clickTime", &ClickRayMgr::m_clickTime);
}
