/*
 * Converts in two steps: the main camera takes the world point to the screen, then the UI camera
 * takes the screen point into the container's rectangle. Start must run first, because it derives
 * the rectangle from FollowParentTrans.
 */
#include "framework/taps/ScreenToWorldMgr.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/world/ScreenToRect.h"
#include "framework/taps/CarmerMgr.h"

void ScreenToWorldMgr::Start() {
    engine::Transform* t = FollowParentTrans.get();
    // The cast gives null when the container is not a RectTransform. The result is cached here, so
    // a later change of FollowParentTrans does not reach the conversion.
    FollowParentRectTrans = engine::Handle<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(t));
}

engine::Vector2 ScreenToWorldMgr::GetUILocalPostion(engine::Vector3 wolrdPos) {
    Vantor::CarmerMgr* mgr = Vantor::CarmerMgr::Inst();
    engine::Camera* main = mgr ? mgr->MainCamera() : nullptr;
    if (!main) return {0, 0};
    screenPoint = main->WorldToScreenPoint(wolrdPos);
    // screenPoint and uiLocalPostion are members that the next conversion overwrites; callers get
    // their own copy of the result.
    engine::ScreenPointToLocalPointInRectangle(FollowParentRectTrans.get(), {screenPoint.x, screenPoint.y},
                                               mgr->UICamera(), uiLocalPostion);
    return uiLocalPostion;
}

void ScreenToWorldMgr::AddChild(engine::Transform* childTrans, bool isFirstLayer) {
    engine::Transform* parent = FollowParentTrans.get();
    if (!childTrans || !parent) return;
    childTrans->SetParent(parent, false);
    // Scale and position are relative to the parent, so they are set after parenting.
    childTrans->setLocalScale(engine::Vector3::One());
    childTrans->setLocalPosition(engine::Vector3::Zero());
}

void ScreenToWorldMgr::Register() {
    engine::ComponentRegistry::Get()
        .Register<ScreenToWorldMgr>("ScreenToWorldMgr")
        .Field("FollowParentTrans", &ScreenToWorldMgr::FollowParentTrans)
        .Field("CarmerOriginalOrthographicSize", &ScreenToWorldMgr::CarmerOriginalOrthographicSize)
        .Field("TargetScale", &ScreenToWorldMgr::TargetScale)
        .Field("isSetScale", &ScreenToWorldMgr::isSetScale)
        .Field("cameraRate", &ScreenToWorldMgr::cameraRate);
}
