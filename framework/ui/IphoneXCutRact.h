#pragma once
// Lowers the top edge of its rectangle below a notch, once, when created.
#include "engine/core/Component.h"

class IphoneXCutRact : public engine::Component {
public:
    int Hight = 45;
    int ExtraHigt = 22;
    IphoneXCutRact() { SetFrameHooks(false, false, false); }
    void Awake() override;
};
