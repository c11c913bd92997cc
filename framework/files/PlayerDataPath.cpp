/*
 * Builds the save file paths from the engine's persistent data folder and keeps each in its own
 * static string. An empty string means not yet built, which is also how Reset makes the next call
 * build it afresh.
 */
#include "framework/files/PlayerDataPath.h"

#include "engine/Application.h"

std::string PlayerDataPath::playerDataSavePath;
std::string PlayerDataPath::playerBackUpDataSavePath;
std::string PlayerDataPath::palyerCloudSavePath;
std::string PlayerDataPath::palyerGameVersionSavePath;

namespace {
// Callers get a reference to the static string itself, so Reset empties what they hold. With the
// folder "/data", the version path becomes "/data/GameVersion.data".
const std::string& Remembered(std::string& field, const char* fileName) {
    if (field.empty()) field = PlayerDataPath::PlayerDataSaveDir() + "/" + fileName;
    return field;
}
}  // namespace

// Asked anew on each call, unlike the file paths.
std::string PlayerDataPath::PlayerDataSaveDir() { return engine::Application::PersistentDataPath(); }
const std::string& PlayerDataPath::PlayerDataSavePath() { return Remembered(playerDataSavePath, "PlayerData.data"); }
const std::string& PlayerDataPath::PlayerBackUpDataSavePath() {
    return Remembered(playerBackUpDataSavePath, "PlayerBackUpData.data");
}
const std::string& PlayerDataPath::PlayerCloudDataSavePath() { return Remembered(palyerCloudSavePath, "PlayerCloudData.data"); }
const std::string& PlayerDataPath::PlayerGameVersionSavePath() {
    return Remembered(palyerGameVersionSavePath, "GameVersion.data");
}

void PlayerDataPath::Reset() {
    playerDataSavePath.clear();
    playerBackUpDataSavePath.clear();
    palyerCloudSavePath.clear();
    palyerGameVersionSavePath.clear();
}
