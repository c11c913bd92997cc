/*
 * Reads the settings from a JSON resource into one cached object that callers share through a raw
 * pointer. Values forced by the process are held outside that object, so a forced model wins
 * whether it is set before or after the load, and it survives a reload. A missing or malformed
 * resource is logged and leaves the defaults in force.
 */
#include "framework/startup/GameConfig.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace Vantor {
namespace {
std::optional<GameModel> g_forcedModel;
std::optional<bool> g_forcedLogging;

template <class T>
void ReadIf(const nlohmann::json& j, const char* key, T& out) {
    // Indexing a const JSON object with an absent key is undefined, so this test must come first.
    // An absent key or a value of the wrong type leaves the field as it was: "gameLanguageID": "3"
    // keeps 16.
    if (!j.contains(key)) return;
    const auto& v = j[key];
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (v.is_string()) out = v.get<std::string>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is cast without a range check, and IsDebugModel answers true for 0 alone.
        if (v.is_number_integer()) out = static_cast<T>(v.get<int>());
    } else {
        if (v.is_number_integer()) out = v.get<T>();
    }
}
}  // namespace

std::unique_ptr<GameConfig>& GameConfig::Cached() {
    static std::unique_ptr<GameConfig> cached;
    return cached;
}

bool GameConfig::ReadFrom(const std::string& text) {
    // With exceptions switched off, bad text comes back as a discarded value. Both rejections
    // happen before a field is touched, and the caller does the logging.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    ReadIf(j, "gameModel", gameModel);
    ReadIf(j, "assetLoadMode", assetLoadMode);
    ReadIf(j, "gameLanguageID", gameLanguageID);
    ReadIf(j, "excleLoadMode", excleLoadMode);
    ReadIf(j, "GenExcle", GenExcle);
    ReadIf(j, "GenAssetBundle", GenAssetBundle);
    ReadIf(j, "SizeOver150", SizeOver150);
    ReadIf(j, "APK_Name", APK_Name);
    ReadIf(j, "AutoSetKeySotre", AutoSetKeySotre);
    ReadIf(j, "KeyStoreFileName", KeyStoreFileName);
    ReadIf(j, "KeyStorePassWord", KeyStorePassWord);
    ReadIf(j, "AliasName", AliasName);
    ReadIf(j, "AliasPassWord", AliasPassWord);
    ReadIf(j, "supportEmail", supportEmail);
    return true;
}

void GameConfig::LoadGameConfig() {
    auto cfg = std::make_unique<GameConfig>();
    auto text = engine::Resources::LoadText(kResourcePath);
    if (!text) {
        engine::Log::Error(std::string("找不到配置资源 ") + kResourcePath + "，使用默认设置");
    } else {
        GameConfig parsed;
        if (parsed.ReadFrom(*text)) *cfg = parsed;
        else engine::Log::Error(std::string("配置资源 ") + kResourcePath + " 格式错误，使用默认设置");
    }
    if (g_forcedModel) cfg->gameModel = *g_forcedModel;
    engine::Log::Info(std::string("settings: ") + (cfg->gameModel == GameModel::Debug ? "debug" : "release") +
                      " mode (gameModel " + std::to_string(static_cast<int>(cfg->gameModel)) + ")");
    // This destroys the previous object, so pointers taken from GameSetting() before a reload must
    // not be used after it.
    Cached() = std::move(cfg);
}

GameConfig* GameConfig::GameSetting() {
    if (!Cached()) LoadGameConfig();
    return Cached().get();
}

bool GameConfig::IsDebugModel() { return GameSetting()->gameModel == GameModel::Debug; }

void GameConfig::ForceModel(GameModel model) {
    // Remembered for a load still to come, and also written into settings that are already loaded.
    g_forcedModel = model;
    if (Cached()) Cached()->gameModel = model;
}

void GameConfig::ForceLogging(std::optional<bool> on) { g_forcedLogging = on; }

std::optional<bool> GameConfig::ForcedLogging() { return g_forcedLogging; }

void GameConfig::ResetForTests() {
    Cached().reset();
    g_forcedModel.reset();
    g_forcedLogging.reset();
}

}  // namespace Vantor
