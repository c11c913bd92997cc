#pragma once
// Where audio, languages and the loading screen read the player's saved choices:
// PlayerDataMgr.data's playerGameLanguageID, gameSettingSave.isMusicOn / isEffectOn and curChapter.
// Before a save is loaded, a new player's values hold (the settings asset's language, both
// switches on, the first mall). Tests may replace each getter.
#include <functional>

struct PlayerSettingsSource {
    static inline std::function<int()> playerGameLanguageID;
    static inline std::function<bool()> isMusicOn;
    static inline std::function<bool()> isEffectOn;
    static inline std::function<int()> curChapter;

    static int PlayerGameLanguageID();
    static bool IsMusicOn();
    static bool IsEffectOn();
    // The mall the player is in (1-based).
    static int CurChapter();

    static void Reset() {
        playerGameLanguageID = nullptr;
        isMusicOn = nullptr;
        isEffectOn = nullptr;
        curChapter = nullptr;
    }
};
