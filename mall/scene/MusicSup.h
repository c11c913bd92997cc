#pragma once
// Plays the "money" sound at a shop's own positional sound source (one per shop place 0-7).
#include <vector>

#include "engine/core/Object.h"
#include "engine/world/Audio.h"
#include "framework/startup/Singleton.h"

enum class RoomId : int {
    shopRoom1 = 0, shopRoom2 = 1, shopRoom3 = 2, shopRoom4 = 3, shopRoom5 = 4, shopRoom6 = 5, shopRoom7 = 6, shopRoom8 = 7,
};

class MusicSup : public Vantor::Singleton<MusicSup> {
public:
    MusicSup() { SetFrameHooks(false, false, false); }
    std::vector<engine::Handle<engine::AudioSource>> SceneASList;
    void Play3DEffect(RoomId roomid);
    static void Register();
};
