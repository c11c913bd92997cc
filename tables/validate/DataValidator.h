#pragma once
// Checks the game data against every structural rule the game relies on: the per-sheet rules of
// GameTableRules() (row counts, ids and their order, rows per id and level, list lengths, values
// that must not be zero, references between tables), the irregular rules in code (TableChecks),
// and the language files: every text the code looks up and every text a table column names
// must exist in the file of every offered language.
#include <string>
#include <vector>

#include "tables/validate/LanguageFiles.h"
#include "tables/validate/TableRule.h"
#include "tables/validate/Violation.h"

class SheetSet;

class DataValidator {
public:
    // The game's rules and text lookups.
    DataValidator();
    DataValidator(std::vector<TableRule> rules, std::vector<TextLookup> lookups, bool irregularChecks);

    // Checks the data the game reads now (data path and table load mode as set): every sheet is
    // loaded through the table accessors, the language files as the language manager reads them.
    std::vector<Violation> Validate() const;

    // Points the game at a data folder, with every table cache forgotten before and after, and
    // checks it. The tables are read in the Resources mode, as a run of the game reads them.
    static std::vector<Violation> ValidateDataFolder(const std::string& dataPath);

private:
    std::vector<TableRule> rules_;
    std::vector<TextLookup> lookups_;
    bool irregular_;
};

// The rule engine, one rule over every sheet of its table.
void ApplyTableRule(const TableRule& rule, const SheetSet& sheets, const LanguageFiles& languages,
                    std::vector<Violation>& out);
// The rules that do not fit the rule table, grouped by table area.
void CheckIrregularRules(const SheetSet& sheets, std::vector<Violation>& out);
