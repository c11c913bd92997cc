#include "framework/loading/LoadingProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"

float LoadingProgress::Advance(float value, float fixedDeltaTime, float rate) {
    const float step = std::clamp(fixedDeltaTime * rate, 0.0f, 1.0f);
    return value + (100.0f - value) * step;
}

std::string LoadingProgress::Label(float value) {
    const int whole = std::isfinite(value) ? static_cast<int>(std::clamp(value, 0.0f, 100.0f)) : 0;
    return engine::Format("Loading...{0}%", whole);
}

std::string LoadingProgress::ChapterSceneName(int chapterId) { return engine::Format("Chapter_{0}", chapterId); }
