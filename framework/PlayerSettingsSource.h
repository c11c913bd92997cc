#pragma once
// Where audio and languages read the player's saved choices: PlayerDataMgr.data's
// playerGameLanguageID and gameSettingSave.isMusicOn / isEffectOn. Before a save is loaded, a new
// player's values hold (the settings asset's language, both switches on). Tests may replace each
// getter.
#include <functional>

struct PlayerSettingsSource {
    static inline std::function<int()> playerGameLanguageID;
    static inline std::function<bool()> isMusicOn;
    static inline std::function<bool()> isEffectOn;

    static int PlayerGameLanguageID();
    static bool IsMusicOn();
    static bool IsEffectOn();

    static void Reset() {
        playerGameLanguageID = nullptr;
        isMusicOn = nullptr;
        isEffectOn = nullptr;
    }
};
