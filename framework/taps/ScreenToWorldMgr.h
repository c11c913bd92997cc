#pragma once
// Places UI elements (the bubbles over customers and staff) over world positions: converts a
// world position into a position on a UI container.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/startup/Singleton.h"

class ScreenToWorldMgr : public Vantor::Singleton<ScreenToWorldMgr> {
public:
    ScreenToWorldMgr() { SetFrameHooks(false, false, false); }

    engine::Handle<engine::Transform> FollowParentTrans;
    engine::Handle<engine::RectTransform> FollowParentRectTrans;
    float CarmerOriginalOrthographicSize = 0;
    engine::Vector3 TargetScale{0, 0, 0};
    bool isSetScale = false;
    float cameraRate = 1;
    engine::Vector3 screenPoint{0, 0, 0};
    engine::Vector2 uiLocalPostion{0, 0};

    void Start() override;

    // The world position's place in FollowParentTrans's local coordinates; (0, 0) without a
    // main camera or when the point cannot be projected onto the container.
    engine::Vector2 GetUILocalPostion(engine::Vector3 wolrdPos);
    // Parents childTrans to FollowParentTrans with unit scale at the local origin.
    void AddChild(engine::Transform* childTrans, bool isFirstLayer);

    static void Register();
};
