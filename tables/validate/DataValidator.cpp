/*
 * Runs a validation in a fixed order: the sheets first, then the language files that one of those
 * sheets lists, then the table rules, which need both. Every step appends to one list of
 * violations. The folder variant wraps such a run in a change of global settings and puts the
 * previous ones back.
 */
#include "tables/validate/DataValidator.h"

#include "engine/Application.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "tables/validate/SheetSet.h"

DataValidator::DataValidator() : DataValidator(GameTableRules(), GameTextLookups(), true) {}

DataValidator::DataValidator(std::vector<TableRule> rules, std::vector<TextLookup> lookups, bool irregularChecks)
    : rules_(std::move(rules)), lookups_(std::move(lookups)), irregular_(irregularChecks) {}

std::vector<Violation> DataValidator::Validate() const {
    std::vector<Violation> out;
    SheetSet sheets(LoadAllSheetViews(&out));

    LanguageFiles languages;
    if (const SheetView* config = sheets.Find("LanguageConfig")) languages.Load(*config, out);
    // With no files the text checks would have nothing to search and would find nothing wrong.
    if (languages.Files().empty()) out.push_back({"LanguageConfig", -1, "", "no language file could be read"});
    languages.CheckLookups(lookups_, out);
    languages.CheckPlaceholders(out);

    for (const auto& rule : rules_) ApplyTableRule(rule, sheets, languages, out);
    if (irregular_) CheckIrregularRules(sheets, out);
    return out;
}

std::vector<Violation> DataValidator::ValidateDataFolder(const std::string& dataPath) {
    const std::string previousPath = engine::Application::DataPath();
    const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
    // Sheets cached from the previous folder would otherwise be checked instead.
    TableRegistry::ResetAll();
    engine::Application::SetDataPath(dataPath);
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);

    std::vector<Violation> out = DataValidator().Validate();

    TableRegistry::ResetAll();
    TableLoadSettings::SetExcleLoadMode(previousMode);
    engine::Application::SetDataPath(previousPath);
    return out;
}
