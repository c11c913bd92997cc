/*
 * Builds one settings object from a JSON text resource on first use and answers whether a sheet
 * name is on its list. Load returns an object on every path, falling back to default names, so
 * Instance can dereference the result unchecked.
 */
#include "tables/ExcleSetting.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

std::unique_ptr<ExcleSetting> ExcleSetting::instance;

namespace {

// Names already in the list are skipped, so a call never introduces a duplicate.
void AddDefaults(std::vector<std::string>& list) {
    for (const char* name : {"LanguageConfig", "RankName"})
        if (std::find(list.begin(), list.end(), name) == list.end()) list.emplace_back(name);
}

}  // namespace

std::unique_ptr<ExcleSetting> ExcleSetting::Load() {
    auto setting = std::make_unique<ExcleSetting>();
    auto text = engine::Resources::LoadText("ExcleSettingData");
    if (!text) {
        engine::Log::Error("settings resource \"ExcleSettingData\" not found; plain sheets: LanguageConfig, RankName");
        AddDefaults(setting->unEncryptSheetList);
        return setting;
    }
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("settings resource \"ExcleSettingData\" is not a JSON object; plain sheets: LanguageConfig, RankName");
        AddDefaults(setting->unEncryptSheetList);
        return setting;
    }
    auto it = j.find("unEncryptSheetList");
    // An explicit null counts as absent and is not logged. An empty array passes both checks, adds
    // nothing, and leaves every sheet non-plain.
    if (it == j.end() || it->is_null()) {
        AddDefaults(setting->unEncryptSheetList);
        return setting;
    }
    if (!it->is_array()) {
        engine::Log::Error("settings resource \"ExcleSettingData\": unEncryptSheetList is not a list; plain sheets: LanguageConfig, RankName");
        AddDefaults(setting->unEncryptSheetList);
        return setting;
    }
    for (const auto& e : *it) {
        if (e.is_string()) setting->unEncryptSheetList.push_back(e.get<std::string>());
        else engine::Log::Error("settings resource \"ExcleSettingData\": unEncryptSheetList holds a value that is not a name: " + e.dump());
    }
    return setting;
}

ExcleSetting& ExcleSetting::Instance() {
    if (!instance) instance = Load();
    return *instance;
}

bool ExcleSetting::IsPlain(std::string_view sheet) const {
    return std::find(unEncryptSheetList.begin(), unEncryptSheetList.end(), sheet) != unEncryptSheetList.end();
}

// References obtained from Instance() dangle after this; the next Instance() call loads again.
void ExcleSetting::Reset() { instance.reset(); }
