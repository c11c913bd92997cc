#pragma once
// A read-only, type-erased view of one loaded sheet, so that rules can be written as data
// (table name, column name) instead of code per table family.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BigInteger.h"
#include "tables/TableColumn.h"
#include "tables/validate/Violation.h"

class SheetView {
public:
    SheetView(std::string table, std::string sheet, int chapter, const char* key, const TableRowLayout* layout,
              const void* base, size_t stride, int rows)
        : table_(std::move(table)), sheet_(std::move(sheet)), chapter_(chapter), key_(key), layout_(layout),
          base_(static_cast<const char*>(base)), stride_(stride), rows_(rows) {}

    const std::string& Table() const { return table_; }
    const std::string& Sheet() const { return sheet_; }
    int Chapter() const { return chapter_; }  // 1 or 2 for a per-chapter sheet, 0 otherwise
    const char* Key() const { return key_; }  // null for index-only tables
    int Rows() const { return rows_; }

    const ColumnInfo* Column(std::string_view name) const;

    // Values of row r; the column must have the matching type family.
    int64_t Int(int r, const ColumnInfo& c) const;                 // int
    double Number(int r, const ColumnInfo& c) const;               // int, float, big integer (approximate)
    int Sign(int r, const ColumnInfo& c) const;                    // int, float, big integer: -1, 0, 1
    const std::string& String(int r, const ColumnInfo& c) const;   // string
    size_t ListSize(int r, const ColumnInfo& c) const;             // any list
    std::vector<double> NumberList(int r, const ColumnInfo& c) const;  // any list, big integers approximate
    std::vector<int64_t> IntList(int r, const ColumnInfo& c) const;    // int list, long list

    // The key column's value of row r (0 when the table has no key).
    int64_t KeyOf(int r) const;
    // Whether some row's key equals id.
    bool HasId(int64_t id) const;
    // The first row whose key equals id, or -1.
    int RowOfId(int64_t id) const;

private:
    const char* RowPtr(int r) const { return base_ + stride_ * static_cast<size_t>(r); }
    template <class T>
    const T& Field(int r, const ColumnInfo& c) const {
        return *reinterpret_cast<const T*>(RowPtr(r) + c.offset);
    }

    std::string table_, sheet_;
    int chapter_;
    const char* key_;
    const TableRowLayout* layout_;
    const char* base_;
    size_t stride_;
    int rows_;
};

// Every table sheet of both chapters, loaded through the table accessors, in schema order, and
// the constants record as a sheet "AppConst" of one row. The views point into the accessors'
// caches: they stay valid until the caches are reset. Errors logged while a sheet loads (missing,
// unreadable, values that do not fit) are added to loadErrors against that sheet.
std::vector<SheetView> LoadAllSheetViews(std::vector<Violation>* loadErrors);

// The table names the views are built for (checked against the schema by the tests).
std::vector<std::string> SheetViewTableNames();
