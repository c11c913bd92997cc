#pragma once
// What the outside services ask of the chapter scene's set-up (ChapterSceneColl, which serves
// this interface while a mall's scene is loaded): whether the chapter's game has begun (restored
// purchases show their tips only then). Outside a mall's scene the stand-in answers its
// `gameBegun` flag (tests set it) and counts the asks.
#include "framework/startup/StandIns.h"

class IChapterSceneState {
public:
    virtual ~IChapterSceneState() = default;
    // ChapterSceneColl exists and its game-begun flag is set.
    virtual bool IsGameBegin() = 0;
};

// Served when no mall scene is loaded.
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
