#pragma once
// Picks the graphics quality from the frame rate measured over 180 s windows.
#include <memory>

#include "framework/startup/FpsCalculate.h"
#include "framework/startup/Singleton.h"

class QualityMgr : public Vantor::SDKSingleton<QualityMgr> {
public:
    std::unique_ptr<FpsCalculate> _fpsCalculate;
    float checkInter = 180;
    int checkCount = 9;
    float checkTimes = 0;
    float timer = 0;
    bool isStart = false;
    int recordCheckCount = 0;
    float totalFPS = 0;

    void Init();
    void SetQuaity(int quaityLevel);
    void Update() override;
    // The quality level an average frame rate selects.
    static int LevelFor(float averageFps);
};
