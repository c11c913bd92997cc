#pragma once
// Small sheets built in the test, viewed the way the validator views loaded sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "tables/AllTables.h"
#include "tables/validate/DataValidator.h"
#include "tables/validate/SheetSet.h"

namespace validate_test {

// Keeps the rows alive while the views point at them.
class Sheets {
public:
    // Adds a sheet of `table` ("X" or, with a chapter, "X_<chapter>").
    template <class Row>
    Sheets& Add(const char* table, std::vector<Row> rows, const char* key, int chapter = 0) {
        auto owned = std::make_shared<std::vector<Row>>(std::move(rows));
        keep_.push_back(owned);
        std::string sheet = chapter ? std::string(table) + "_" + std::to_string(chapter) : std::string(table);
        views_.emplace_back(table, sheet, chapter, key, &Row::Layout(), owned->data(), sizeof(Row),
                            static_cast<int>(owned->size()));
        return *this;
    }
    SheetSet Set() const { return SheetSet(views_); }

private:
    std::vector<std::shared_ptr<void>> keep_;
    std::vector<SheetView> views_;
};

// A language file holding the given (group, line) texts; other lines of a group are empty.
inline LanguageFiles::File LanguageFile(const std::string& name, const std::vector<std::pair<int, int>>& keys) {
    LanguageFiles::File f;
    f.name = name;
    for (auto [g, l] : keys) {
        auto& lines = f.groups[g];
        if (static_cast<int>(lines.size()) < l) lines.resize(l);
        lines[l - 1] = "text";
    }
    return f;
}

inline std::vector<Violation> Apply(const TableRule& rule, const Sheets& sheets, const LanguageFiles& languages = {}) {
    std::vector<Violation> out;
    ApplyTableRule(rule, sheets.Set(), languages, out);
    return out;
}

inline std::vector<Violation> Irregular(const Sheets& sheets) {
    std::vector<Violation> out;
    CheckIrregularRules(sheets.Set(), out);
    return out;
}

// Whether some violation names this place and contains the fragment.
inline bool Has(const std::vector<Violation>& list, const std::string& sheet, int row, const std::string& column,
                const std::string& fragment) {
    return std::any_of(list.begin(), list.end(), [&](const Violation& v) {
        return v.sheet == sheet && v.row == row && v.column == column && v.message.find(fragment) != std::string::npos;
    });
}

}  // namespace validate_test
