#pragma once
// Where audio, languages and the loading screen read the player's saved choices:
// PlayerDataMgr.data's playerGameLanguageID, gameSettingSave.isMusicOn / isEffectOn and curChapter.
// Before a save is loaded, a new player's values hold (the settings asset's language, both
// switches on, the first mall). Tests set the saved graph itself.
struct PlayerSettingsSource {
    static int PlayerGameLanguageID();
    static bool IsMusicOn();
    static bool IsEffectOn();
    // The mall the player is in (1-based).
    static int CurChapter();
};
