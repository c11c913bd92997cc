#pragma once
// The scene's main camera and the UI camera, cached and looked up again once the cached
// object is gone (a new scene brings new cameras).
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "framework/startup/Singleton.h"

namespace Vantor {

class CarmerMgr : public Singleton<CarmerMgr> {
public:
    CarmerMgr() { SetFrameHooks(false, false, false); }

    engine::Camera* MainCamera();
    // The scene object named "UICamera", or none.
    engine::Transform* UICameraTrans();
    // The camera on UICameraTrans, or none.
    engine::Camera* UICamera();

private:
    engine::Handle<engine::Camera> m_MainCamera;
    engine::Handle<engine::Transform> m_UICameraTrans;
    engine::Handle<engine::Camera> m_UICamera;
};

}  // namespace Vantor
