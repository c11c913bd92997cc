#include "framework/startup/FpsCalculate.h"

#include <cmath>

void FpsCalculate::Update(float deltaTime) {
    ++frameCount;
    totalTime += deltaTime;
    if (totalTime > refreshRate) {
        // Halves go to the even neighbour, as the runtime's rounding does.
        fps = std::nearbyint(static_cast<float>(frameCount) / totalTime);
        totalTime = 0;
        frameCount = 0;
    }
}
