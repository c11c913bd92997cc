#pragma once
// Reads sheet texts into row records. A table sheet is a JSON array with one object per row; the
// constants sheet is one object. Members are matched to columns by name; a missing member leaves
// its field at zero, an unknown member is skipped. A value that does not fit its column is logged
// with the sheet, the row index and the column, and the field stays zero.
#include <optional>
#include <string_view>
#include <vector>

#include "tables/TableColumn.h"

namespace table_json {

using AppendRow = void* (*)(void* rows);

// Parses a table sheet, appending one row per array element through `append`. False (error
// logged, naming the sheet) when the text is not JSON or not an array.
bool ParseSheet(std::string_view text, std::string_view sheet, const TableRowLayout& layout, void* rows,
                AppendRow append);
// Parses a one-object sheet into `record`. False (error logged) when the text is not a JSON object.
bool ParseRecord(std::string_view text, std::string_view sheet, const TableRowLayout& layout, void* record);

template <class Row>
std::optional<std::vector<Row>> ParseSheetAs(std::string_view text, std::string_view sheet) {
    std::vector<Row> rows;
    auto append = [](void* v) -> void* { return &static_cast<std::vector<Row>*>(v)->emplace_back(); };
    if (!ParseSheet(text, sheet, Row::Layout(), &rows, append)) return std::nullopt;
    return rows;
}

template <class Record>
std::optional<Record> ParseRecordAs(std::string_view text, std::string_view sheet) {
    Record record{};
    if (!ParseRecord(text, sheet, Record::Layout(), &record)) return std::nullopt;
    return record;
}

}  // namespace table_json
