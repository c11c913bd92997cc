/*
 * Copies the camera's rotation only on enabling, so later camera turns are not followed.
 */
#include "framework/ui/LookAtCamera.h"

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"

void LookAtCamera::OnEnable() {
    if (engine::Camera* cam = engine::Camera::main()) {
        transform()->setRotation(cam->transform()->rotation());
    }
}
