#pragma once
// Shared name constants: the amount display's unit suffixes and the names under which the
// game-wide repeating jobs are scheduled.
#include <array>
#include <string>

class StringNameMgr {
public:
    // Index k stands for 1000 to the power k.
    static const std::array<std::string, 22> NumStrUnit;

    static inline const std::string SaveGameData = "SaveGameData";
    static inline const std::string SaveBackUpData = "SaveBackUpData";
    static inline const std::string RendEventOnlineGameTime = "RendEventOnlineGameTime";
};
