/*
 * Sets the canvas scaler's match value by comparing the screen's height-to-width ratio with that
 * of the base resolution.
 */
#include "framework/ui/ScreenAdita.h"

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace Vantor {

void ScreenAdita::SetMatchParm(bool isRever) {
    auto* scaler = gameObject()->GetComponent<engine::ui::CanvasScaler>();
    if (!scaler) return;
    float r = static_cast<float>(engine::Application::ScreenHeight()) /
              static_cast<float>(engine::Application::ScreenWidth());
    float b = BaseResolution.y / BaseResolution.x;
    // Base 720x1280 gives b = 1.78; a 1080x2400 screen gives r = 2.22, so true picks MatchHeight
    // and false MatchWidth.
    if (isRever) scaler->matchWidthOrHeight = r > b ? MatchHeight : MatchWidth;
    else scaler->matchWidthOrHeight = r < b ? MatchHeight : MatchWidth;
}

}  // namespace Vantor
