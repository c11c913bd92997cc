/*
 * In Start, writes kAutoScrollDamping to the touch camera controller on the same object; without a
 * controller it logs a warning and changes nothing.
 */
#include "framework/taps/CameraSetting.h"

#include "engine/Log.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/world/TouchCameraController.h"

void CameraSetting::Start() {
    auto* controller = gameObject()->GetComponent<engine::TouchCameraController>();
    if (!controller) {
        engine::Log::Warning("CameraSetting: no TouchCameraController on " + name());
        return;
    }
    controller->autoScrollDamping = kAutoScrollDamping;
}

void CameraSetting::Register() { engine::ComponentRegistry::Get().Register<CameraSetting>("CameraSetting"); }
