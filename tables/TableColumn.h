#pragma once
// Column types of the configuration tables and the layout that tells the sheet reader where each
// column lives inside a row record. Generated row records describe themselves with Col(...).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/BigInteger.h"

enum class ColumnType : uint8_t { Int, Float, String, BigInteger, IntList, FloatList, LongList, BigIntegerList };

// The type's name as the table schema writes it ("int", "big integer list", ...).
const char* ColumnTypeName(ColumnType type);

struct ColumnInfo {
    std::string_view name;
    ColumnType type;
    std::ptrdiff_t offset;  // byte offset of the field inside the row record
};

// A row record's columns in sheet order.
struct TableRowLayout {
    std::vector<ColumnInfo> columns;
};

namespace table_detail {

template <class T> struct ColumnTypeOf;
template <> struct ColumnTypeOf<int32_t> { static constexpr ColumnType value = ColumnType::Int; };
template <> struct ColumnTypeOf<float> { static constexpr ColumnType value = ColumnType::Float; };
template <> struct ColumnTypeOf<std::string> { static constexpr ColumnType value = ColumnType::String; };
template <> struct ColumnTypeOf<engine::BigInteger> { static constexpr ColumnType value = ColumnType::BigInteger; };
template <> struct ColumnTypeOf<std::vector<int32_t>> { static constexpr ColumnType value = ColumnType::IntList; };
template <> struct ColumnTypeOf<std::vector<float>> { static constexpr ColumnType value = ColumnType::FloatList; };
template <> struct ColumnTypeOf<std::vector<int64_t>> { static constexpr ColumnType value = ColumnType::LongList; };
template <> struct ColumnTypeOf<std::vector<engine::BigInteger>> {
    static constexpr ColumnType value = ColumnType::BigIntegerList;
};

}  // namespace table_detail

// One column of Row: its name, its type (from the field's C++ type) and the field's offset,
// measured on a default-constructed record.
template <class Row, class Field>
ColumnInfo Col(std::string_view name, Field Row::*member) {
    static const Row probe{};
    auto base = reinterpret_cast<const char*>(&probe);
    auto field = reinterpret_cast<const char*>(&(probe.*member));
    return ColumnInfo{name, table_detail::ColumnTypeOf<Field>::value, field - base};
}
