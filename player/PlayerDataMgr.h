#pragma once
// The one gateway to the player's state. Loading and saving come with the saved graph.
#include "framework/Singleton.h"

namespace Vantor {

class PlayerDataMgr : public Vantor::Singleton<PlayerDataMgr> {
public:
    PlayerDataMgr() { SetFrameHooks(false, false, false); }
    void Init();
};

}  // namespace Vantor

// Saves when the app loses focus; reacts to focus returning.
class SaveDataMgr : public Vantor::Singleton<SaveDataMgr> {
public:
    SaveDataMgr() { SetFrameHooks(false, false, false); }
    void Init() {}
};
