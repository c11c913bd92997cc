#pragma once
// Every table family in one list (generated from the schema), for loading all sheets at once
// (validator, benchmarks) and for forgetting every loaded sheet (tests).
#include <string>
#include <vector>

#include "tables/TableColumn.h"

struct TableFamilyInfo {
    const char* name;
    const char* key;  // null for tables looked up by index only
    bool perChapter;  // sheets X_1 and X_2
    bool idAndLevel;  // has GetDataBySameID
    const TableRowLayout& (*layout)();
    int (*arrayLenth)(int chapterID);  // loads the sheet on first use; chapterID ignored for single sheets
    void (*resetCache)();
};

class TableRegistry {
public:
    static const std::vector<TableFamilyInfo>& Families();
    static const TableRowLayout& ConstantsLayout();

    // Every sheet name: X, or X_1 and X_2, in schema order (without the constants sheet).
    static std::vector<std::string> SheetNames();

    // Loads every sheet of both chapters and the constants; returns the number of table rows.
    static long LoadAll();
    static void LoadConstants();

    // Forgets every loaded sheet, the constants, the loader's memo and bundle and the plain-sheet
    // settings, so that the next read loads again (tests, benchmarks).
    static void ResetAll();
    static void ResetConstants();
};
