#pragma once
// Moves its element down below a notch, once, when created.
#include "engine/core/Component.h"

class IphoneXSetting : public engine::Component {
public:
    int Hight = 45;
    int ExtraHigt = 22;
    IphoneXSetting() { SetFrameHooks(false, false, false); }
    void Awake() override { AdaptForAndroidDevices(); }
    void AdaptForAndroidDevices();
    static bool IsExtraTallDevice();  // height / width above 2.3
    static bool IsTallAspectRatio();  // height / width above 2.0
};
