/*
 * Samples the measured frame rate at even intervals and, after a full round of samples, sets the
 * quality level from their average.
 */
#include "framework/startup/QualityMgr.h"

#include "engine/Application.h"
#include "engine/core/Time.h"

void QualityMgr::Init() {
    timer = 0;
    recordCheckCount = 0;
    _fpsCalculate = std::make_unique<FpsCalculate>();
    isStart = true;
    // With the defaults, 180 / 9 gives one sample every 20 seconds.
    checkTimes = checkInter / static_cast<float>(checkCount);
}

void QualityMgr::SetQuaity(int quaityLevel) { engine::Application::SetQualityLevel(quaityLevel); }

int QualityMgr::LevelFor(float averageFps) {
    if (averageFps >= 55) return 2;
    if (averageFps >= 50) return 1;
    return 0;
}

void QualityMgr::Update() {
    if (!isStart) return;
    float dt = engine::Time::deltaTime();
    _fpsCalculate->Update(dt);
    timer += dt;
    if (timer < checkTimes) return;
    timer = 0;
    totalFPS += _fpsCalculate->fps;
    ++recordCheckCount;
    if (recordCheckCount < checkCount) return;
    recordCheckCount = 0;
    // Five samples of 60 and four of 48 add up to 492, an average of about 54.7, which selects
    // level 1.
    float average = totalFPS / static_cast<float>(checkCount);
    engine::Application::SetQualityLevel(LevelFor(average));
    totalFPS = 0;
    engine::Log::Info("当前游戏质量：" + std::to_string(engine::Application::QualityLevel()));
}
