#pragma once
// One broken rule of the game data: where (sheet, row, column) and what.
#include <string>
#include <vector>

struct Violation {
    std::string sheet;    // sheet name ("Quest_1", "AppConst") or language file ("English_Language_JsonData")
    int row = -1;         // 0-based row index in the sheet; -1 for the sheet as a whole
    std::string column;   // column name, or "" for the row or sheet as a whole
    std::string message;
};

// "Quest_1[3].CategoryID: message", "Quest_1: message" for a sheet-wide one.
std::string FormatViolation(const Violation& v);
std::string FormatViolations(const std::vector<Violation>& list);
