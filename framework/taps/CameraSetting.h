#pragma once
// Tunes the mall camera's touch controller when the camera starts.
#include "engine/core/Component.h"

class CameraSetting : public engine::Component {
public:
    CameraSetting() { SetFrameHooks(false, false, false); }
    static constexpr float kAutoScrollDamping = 600;
    void Start() override;
    static void Register();
};
