#include "framework/ui/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "framework/ui/UiSeams.h"

void LookAtCamera::OnEnable() {
    if (UiSeams::MainCameraRotation) {
        if (auto r = UiSeams::MainCameraRotation()) transform()->setRotation(*r);
    } else if (engine::Camera* cam = engine::Camera::main()) {
        transform()->setRotation(cam->transform()->rotation());
    }
}
