#pragma once
// The settings asset "ModulesAssets/GameSetting": debug or release behaviour, the asset and
// table load modes, the default language. Loaded once and kept for the process.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "framework/resources/LoadModes.h"

namespace Vantor {

enum class GameModel { Debug = 0, Release = 1 };

class GameConfig {
public:
    GameModel gameModel = GameModel::Debug;
    AssetLoadMode assetLoadMode = AssetLoadMode::EditorMode;
    int gameLanguageID = 16;
    ExcleLoadMode excleLoadMode = ExcleLoadMode::Resources;
    bool GenExcle = false;
    bool GenAssetBundle = false;
    bool SizeOver150 = false;
    std::string APK_Name;
    bool AutoSetKeySotre = true;
    std::string KeyStoreFileName = "test.keystore";
    // Build-tool secrets: read from the settings file only, never logged, not used by the game.
    std::string KeyStorePassWord;
    std::string AliasName = "tessora";
    std::string AliasPassWord;
    // Where the settings screen's feedback e-mail goes.
    std::string supportEmail;
    engine::Handle<engine::GameObject> recordUIPanelObj;

    static constexpr const char* kResourcePath = "ModulesAssets/GameSetting";

    // The cached settings object, loaded on first use.
    static GameConfig* GameSetting();
    static void LoadGameConfig();
    static bool IsDebugModel();

    engine::GameObject* GetRecordObj() const { return recordUIPanelObj.get(); }
    void SetRecordObj(engine::GameObject* go) { recordUIPanelObj = engine::Handle<engine::GameObject>(go); }

    // The process (command line) may force release mode; tests may drop the cache.
    static void ForceModel(GameModel model);
    // The process may decide whether the log is on, whatever the mode (none: the mode decides).
    static void ForceLogging(std::optional<bool> on);
    static std::optional<bool> ForcedLogging();
    static void ResetForTests();

    // Reads the settings from JSON text; false (defaults kept, error logged) on bad text.
    bool ReadFrom(const std::string& text);

private:
    static std::unique_ptr<GameConfig>& Cached();
};

}  // namespace Vantor
