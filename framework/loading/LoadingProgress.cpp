/*
 * Holds the easing, the label text and the choice of scene that both loading screens use.
 */
#include "framework/loading/LoadingProgress.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Format.h"

float LoadingProgress::Advance(float value, float fixedDeltaTime, float rate) {
    // With a fixed step of 0.02 and rate 2 the fraction is 0.04, so 50 becomes 52. The clamp keeps
    // a large step from overshooting 100.
    const float step = std::clamp(fixedDeltaTime * rate, 0.0f, 1.0f);
    return value + (100.0f - value) * step;
}

std::string LoadingProgress::Label(float value) {
    // Cutting means 99.98 reads 99%. The finite test comes first because converting NaN to int is
    // undefined.
    const int whole = std::isfinite(value) ? static_cast<int>(std::clamp(value, 0.0f, 100.0f)) : 0;
    return engine::Format("Loading...{0}%", whole);
}

std::string LoadingProgress::ChapterSceneName(int chapterId) { return engine::Format("Chapter_{0}", chapterId); }

int LoadingProgress::PlayableChapter(int chapterId) {
    // Chapter 1 is the fallback, so it is returned without a scene check.
    if (chapterId == 1 || engine::World::Get().HasScene(ChapterSceneName(chapterId))) return chapterId;
    engine::Log::Error("scene " + ChapterSceneName(chapterId) + " is missing: the game goes to mall 1");
    if (Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing(); mgr && mgr->data) {
        mgr->data->curChapter = 1;
        if (mgr->data->moduleRequest) mgr->data->moduleRequest->curChapterID = 1;
    }
    return 1;
}
