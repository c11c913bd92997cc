#pragma once
// The tutorial progress is one value for the whole game (the chapters' steps follow each other:
// the first mall's end is 5, the second mall's introduction runs 10..11, the third's 20..21), so
// a mall's tutorial is over once the progress has reached or passed that mall's end, not only
// while it stands exactly there.
#include "player/SaveEnums.h"

namespace Vantor {

// The step that ends the tutorial of mall `chapter`.
inline GuideStep GuideEndOf(int chapter) {
    if (chapter <= 1) return GuideStep::guideOver;
    if (chapter == 2) return GuideStep::guideOver_2;
    return GuideStep::guideOver_3;
}

inline bool IsGuideFinished(int chapter, GuideStep progress) {
    return static_cast<int>(progress) >= static_cast<int>(GuideEndOf(chapter));
}

}  // namespace Vantor
