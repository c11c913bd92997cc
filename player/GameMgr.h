#pragma once
// Opens a new mall and switches to the transit scene between malls. No state of its own.
#include "framework/startup/Singleton.h"

class GameMgr : public Vantor::Singleton<GameMgr> {
public:
    GameMgr() { SetFrameHooks(false, false, false); }
    // Loads the scene "Jump".
    void LoadJumpScene();
    // Adds the mall when the player does not have it yet.
    void AddNewChapter(int chapterID);
};
