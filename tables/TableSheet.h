#pragma once
// The shared part of every table's data set (X_DataBase): the rows of one sheet, loaded once
// through the table loader, and the lookups with their fallbacks and log texts. Lookups scan in
// row order; the key column is kept in a compact array beside the rows so the scan stays cheap.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "framework/resources/ResMgrTables.h"

template <class Row>
class TableSheet {
public:
    using RowType = Row;

    // tableName: the table (X) named in the lookup logs; sheetName: the sheet to load ("" for the
    // empty stand-in of a chapter that does not exist); key: the key column, or null.
    TableSheet(std::string_view tableName, std::string_view sheetName, int32_t Row::*key)
        : tableName_(tableName), sheetName_(sheetName), key_(key), rows_(EmptyRows()) {}

    const std::string& TableName() const { return tableName_; }
    const std::string& SheetName() const { return sheetName_; }

    // The rows in sheet order (shared, not a copy) and their number.
    const std::vector<Row>& DataArray() const { return *rows_; }
    int ArrayLenth() const { return arrayLenth_; }

    // Row `index`; out of range logs "表格：X 中下标越界： index" and answers the first row.
    const Row& GetDataByIndex(int index) const {
        if (index >= 0 && index < arrayLenth_) return (*rows_)[static_cast<size_t>(index)];
        engine::Log::Error("表格：" + tableName_ + " 中下标越界： " + std::to_string(index));
        return Fallback();
    }

    // Reads the sheet through the table loader. A sheet that cannot be read stays empty (the
    // loader logged why); an empty sheet is logged here.
    void Load() {
        auto rows = ResMgrTables::GetExcleData<std::vector<Row>>(sheetName_);
        if (!rows) {
            rows_ = EmptyRows();
        } else {
            rows_ = std::move(rows);
            if (rows_->empty()) engine::Log::Error("table sheet \"" + sheetName_ + "\" has no rows");
        }
        arrayLenth_ = static_cast<int>(rows_->size());
        keys_.clear();
        if (key_) {
            keys_.reserve(rows_->size());
            for (const Row& r : *rows_) keys_.push_back(r.*key_);
        }
    }

protected:
    // The first row whose key is id; none logs "表格：X 中找不到ID： id" and answers the first row.
    const Row& GetDataByID(int id) const {
        const int32_t* k = keys_.data();
        for (int i = 0; i < arrayLenth_; ++i)
            if (k[i] == id) return (*rows_)[static_cast<size_t>(i)];
        engine::Log::Error("表格：" + tableName_ + " 中找不到ID： " + std::to_string(id));
        return Fallback();
    }

    // Row number lev (from 0) of the first run of rows with key id; a miss logs
    // "表格：X 中找不到ID： id_lev:lev" and answers the first row.
    const Row& GetDataBySameID(int id, int lev) const {
        const int32_t* k = keys_.data();
        int counter = 0;
        for (int i = 0; i < arrayLenth_; ++i) {
            if (k[i] == id) {
                if (counter == lev) return (*rows_)[static_cast<size_t>(i)];
                ++counter;
            } else if (i > 0 && k[i - 1] == id) {
                break;  // the first run of this id has ended
            }
        }
        engine::Log::Error("表格：" + tableName_ + " 中找不到ID： " + std::to_string(id) + "_lev:" + std::to_string(lev));
        return Fallback();
    }

    // A new list of one column's values in row order.
    template <class Field>
    std::vector<Field> ColumnList(Field Row::*member) const {
        std::vector<Field> list;
        list.reserve(rows_->size());
        for (const Row& r : *rows_) list.push_back(r.*member);
        return list;
    }

private:
    // The first row; a zero row when the sheet has none.
    const Row& Fallback() const {
        if (arrayLenth_ > 0) return (*rows_)[0];
        static const Row zero{};
        return zero;
    }

    static std::shared_ptr<const std::vector<Row>> EmptyRows() {
        static const auto empty = std::make_shared<const std::vector<Row>>();
        return empty;
    }

    std::string tableName_;
    std::string sheetName_;
    int32_t Row::*key_;
    std::shared_ptr<const std::vector<Row>> rows_;
    std::vector<int32_t> keys_;
    int arrayLenth_ = 0;
};

// The accessor's lazy load: creates the sheet's data set and loads it on first use.
template <class Sheet>
Sheet* LoadTableSheet(std::unique_ptr<Sheet>& cache) {
    if (!cache) {
        cache = std::make_unique<Sheet>();
        cache->Load();
    }
    return cache.get();
}
