#pragma once
// Names and places of the save files, all in the persistent data folder. Each path is
// computed on first use and remembered for the process.
#include <string>

class PlayerDataPath {
public:
    static std::string PlayerDataSaveDir();
    static const std::string& PlayerDataSavePath();         // "PlayerData.data"
    static const std::string& PlayerBackUpDataSavePath();   // "PlayerBackUpData.data"
    static const std::string& PlayerCloudDataSavePath();    // "PlayerCloudData.data"
    static const std::string& PlayerGameVersionSavePath();  // "GameVersion.data" (reserved)

    // Tests only: forget the remembered paths (after changing the persistent folder).
    static void Reset();

private:
    static std::string playerDataSavePath;
    static std::string playerBackUpDataSavePath;
    static std::string palyerCloudSavePath;
    static std::string palyerGameVersionSavePath;
};
