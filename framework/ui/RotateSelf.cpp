/*
 * Turns the object each frame by speed times elapsed seconds; an axis of almost no length leaves
 * it still.
 */
#include "framework/ui/RotateSelf.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Vantor {

void RotateSelf::Update() {
    if (DirVector3.Magnitude() < 1e-6f) return;
    float deg = RoateSpeed * engine::Time::deltaTime();
    transform()->setLocalRotation(transform()->localRotation() * engine::Quaternion::AngleAxis(deg, DirVector3));
}

}  // namespace Vantor
