#pragma once
// What the outside services ask of the chapter scene's set-up (ChapterSceneColl), which will
// serve this interface: whether the chapter's game has begun (restored purchases show their
// tips only then). Until it does, a stand-in answers its `gameBegun` flag and counts the asks.
#include "framework/startup/StandIns.h"

class IChapterSceneState {
public:
    virtual ~IChapterSceneState() = default;
    // ChapterSceneColl exists and its game-begun flag is set.
    virtual bool IsGameBegin() = 0;
};

// STAND-IN, to be replaced by ChapterSceneColl.
class StandInChapterSceneState : public IChapterSceneState {
public:
    bool IsGameBegin() override {
        ++asked;
        return gameBegun;
    }
    bool gameBegun = false;
    int asked = 0;
};

template <>
inline IChapterSceneState& Vantor::Served<IChapterSceneState>::StandIn() {
    static StandInChapterSceneState s;
    return s;
}
template <>
inline const char* Vantor::Served<IChapterSceneState>::Name() {
    return "IChapterSceneState";
}
