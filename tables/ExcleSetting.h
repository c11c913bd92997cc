#pragma once
// The settings object "ExcleSettingData": the sheets whose text is stored plain (not scrambled).
// Resource format: {"unEncryptSheetList": ["LanguageConfig", ...]}.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ExcleSetting {
public:
    std::vector<std::string> unEncryptSheetList;

    // Loaded on first use. A resource without a list gets "LanguageConfig" and "RankName"; a list
    // stored in the resource is used even when empty. A missing or unreadable resource is logged
    // and gets the same two defaults.
    static ExcleSetting& Instance();
    bool IsPlain(std::string_view sheet) const;

    static void Reset();  // forget the loaded object (tests)

private:
    static std::unique_ptr<ExcleSetting> instance;
    static std::unique_ptr<ExcleSetting> Load();
};
