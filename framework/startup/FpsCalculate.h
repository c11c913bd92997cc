#pragma once
// Frame-rate meter: counts frames over periods of `refreshRate` seconds.
class FpsCalculate {
public:
    float refreshRate = 0.5f;
    float totalTime = 0;
    int frameCount = 0;
    float fps = 0;

    FpsCalculate() = default;
    explicit FpsCalculate(float period) : refreshRate(period) {}
    void Update(float deltaTime);
    float GetFps() const { return fps; }
};
