/*
 * Answers each setting from the first source that has it: a replacement getter, then the player's
 * save, then a default.
 */
#include "framework/PlayerSettingsSource.h"

#include "framework/GameConfig.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace {

const Vantor::PlayerData* SavedGraph() {
    const Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    // Both the manager and its data can be absent, and callers see null for either.
    return mgr ? mgr->data.get() : nullptr;
}

const Vantor::GameSetting* SavedSetting() {
    const Vantor::PlayerData* data = SavedGraph();
    return data ? data->gameSettingSave.get() : nullptr;
}

}  // namespace

int PlayerSettingsSource::PlayerGameLanguageID() {
    // An empty std::function throws when called, so it is tested first.
    if (playerGameLanguageID) return playerGameLanguageID();
    if (const Vantor::PlayerData* data = SavedGraph()) return data->playerGameLanguageID;
    return Vantor::GameConfig::GameSetting()->gameLanguageID;
}

bool PlayerSettingsSource::IsMusicOn() {
    if (isMusicOn) return isMusicOn();
    const Vantor::GameSetting* s = SavedSetting();
    // A save without its settings part also counts as switched on.
    return s ? s->isMusicOn : true;
}

bool PlayerSettingsSource::IsEffectOn() {
    if (isEffectOn) return isEffectOn();
    const Vantor::GameSetting* s = SavedSetting();
    return s ? s->isEffectOn : true;
}
