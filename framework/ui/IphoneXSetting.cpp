/*
 * Shifts the whole element down by half the status-bar height on a notched device, and sorts
 * screens by height over width.
 */
#include "framework/ui/IphoneXSetting.h"

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "framework/ui/IScreenServices.h"

namespace {
// The status-bar height in canvas units when the device has a notch.
bool NotchHeight(float& h) {
    IScreenServices& screen = Vantor::Served<IScreenServices>::Get();
    h = screen.GetStatusBarHeight();
    return screen.HasNotch();
}
float Ratio() {
    // Cast to keep the fraction: 2400 by 1080 gives about 2.22, which is tall but not extra tall.
    return static_cast<float>(engine::Application::ScreenHeight()) /
           static_cast<float>(engine::Application::ScreenWidth());
}
}  // namespace

void IphoneXSetting::AdaptForAndroidDevices() {
    auto* rt = gameObject()->rectTransform();
    if (!rt) return;
    float h = 0;
    if (!NotchHeight(h)) return;
    engine::Vector3 p = rt->localPosition();
    // The shift is relative, so a second call would lower the element again.
    rt->setLocalPosition({p.x, p.y - h * 0.5f, p.z});
}

bool IphoneXSetting::IsExtraTallDevice() { return Ratio() > 2.3f; }
bool IphoneXSetting::IsTallAspectRatio() { return Ratio() > 2.0f; }
