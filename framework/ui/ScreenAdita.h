#pragma once
// Chooses, by the screen's aspect ratio, whether the canvas beside it scales with the screen's
// width or height. One per adapted canvas; users hold it directly rather than through Inst.
#include "engine/core/Math.h"
#include "framework/startup/Singleton.h"

namespace Vantor {

class ScreenAdita : public Singleton<ScreenAdita> {
public:
    ScreenAdita() { SetFrameHooks(false, false, false); }

    engine::Vector2 BaseResolution{720, 1280};
    float MatchWidth = 0;
    float MatchHeight = 1;

    void Init(bool isRever) { SetMatchParm(isRever); }
    // isRever: height-matching on screens taller than the base; else on screens less tall.
    void SetMatchParm(bool isRever);
};

}  // namespace Vantor
