#pragma once
// Faces the screen: takes the main camera's orientation whenever its object becomes active.
#include "engine/core/Component.h"

class LookAtCamera : public engine::Component {
public:
    LookAtCamera() { SetFrameHooks(false, false, false); }
    void OnEnable() override;
};
