/*
 * Answers each question from the player's save when one is reachable and from a fixed or
 * configured default otherwise, so callers need no null checks. Language and chapter are read
 * straight from the loaded graph, while the two sound switches go through the gateway's settings
 * record. Nothing is cached here, so a changed save shows on the next call.
 */
#include "framework/globalmethod/PlayerSettingsSource.h"

#include "framework/startup/GameConfig.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"

namespace {

const Vantor::PlayerData* SavedGraph() {
    const Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->data.get() : nullptr;
}

// Through the gateway, which gives a save without the record a new one (both switches on).
std::shared_ptr<Vantor::GameSetting> SavedSetting() {
    Vantor::PlayerDataMgr* mgr = Vantor::PlayerDataMgr::Existing();
    return mgr ? mgr->GetGameSetting() : nullptr;
}

}  // namespace

int PlayerSettingsSource::PlayerGameLanguageID() {
    if (const Vantor::PlayerData* data = SavedGraph()) return data->playerGameLanguageID;
    return Vantor::GameConfig::GameSetting()->gameLanguageID;
}

bool PlayerSettingsSource::IsMusicOn() {
    auto s = SavedSetting();
    return s ? s->isMusicOn : true;
}

bool PlayerSettingsSource::IsEffectOn() {
    auto s = SavedSetting();
    return s ? s->isEffectOn : true;
}

int PlayerSettingsSource::CurChapter() {
    const Vantor::PlayerData* data = SavedGraph();
    return data ? data->curChapter : 1;
}
