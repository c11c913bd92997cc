/*
 * Walks the table family list to name, load or reset sheets; a per-chapter family stands for two
 * sheets, chapters 1 and 2.
 */
#include "tables/TableRegistry.h"

#include "framework/resources/ResMgrTables.h"
#include "tables/ExcleSetting.h"

std::vector<std::string> TableRegistry::SheetNames() {
    std::vector<std::string> names;
    for (const auto& f : Families()) {
        if (f.perChapter) {
            names.push_back(std::string(f.name) + "_1");
            names.push_back(std::string(f.name) + "_2");
        } else {
            names.emplace_back(f.name);
        }
    }
    return names;
}

long TableRegistry::LoadAll() {
    long rows = 0;
    for (const auto& f : Families()) {
        // Asking for the length is what loads a sheet, so these calls matter even to a caller that
        // ignores the sum.
        if (f.perChapter) rows += f.arrayLenth(1) + f.arrayLenth(2);
        else rows += f.arrayLenth(-1);
    }
    LoadConstants();
    return rows;
}

void TableRegistry::ResetAll() {
    for (const auto& f : Families()) f.resetCache();
    ResetConstants();
    ResMgrTables::Reset();
    ExcleSetting::Reset();
}
