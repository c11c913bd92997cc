#pragma once
// A player who has been through the first mall's tutorial and every one-off lesson, for tests of
// other screens that would otherwise meet a new player's tutorial overlay first.
#include <filesystem>
#include <string>

#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace test_support {

inline void MarkTutorialDone(Vantor::PlayerData& d) {
    d.CurGameGuide = 5;
    if (!d.gameGuideRate) d.gameGuideRate.emplace();
    for (int s : {1, 2, 3, 4, 100, 101, 102, 103, 104, 105, 106, 107, 108}) Vantor::DictSet(*d.gameGuideRate, s, true);
}

// A save folder holding such a player (otherwise a new player's data).
inline bool WriteTutorialDoneSave(const std::filesystem::path& saveDir) {
    Vantor::PlayerData d;
    d.Init();
    MarkTutorialDone(d);
    std::filesystem::create_directories(saveDir);
    return BinarySerializHelp::WriteFileByBinary((saveDir / "PlayerData.data").string(), &d);
}

}  // namespace test_support
