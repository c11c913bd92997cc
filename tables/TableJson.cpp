/*
 * Fills row records straight from JSON parser events, without building a document tree first.
 * ParseSheet and ParseRecord set up a SheetReader, and Run feeds it the text. The reader tracks
 * its nesting level, finds the column for each key, converts the value that follows and writes it
 * at the column's byte offset. Values of the wrong type are logged and parsing goes on; malformed
 * JSON or a wrong outermost value stops it and makes the call return false.
 */
#include "tables/TableJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Log.h"

const char* ColumnTypeName(ColumnType type) {
    switch (type) {
        case ColumnType::Int: return "int";
        case ColumnType::Float: return "float";
        case ColumnType::String: return "string";
        case ColumnType::BigInteger: return "big integer";
        case ColumnType::IntList: return "int list";
        case ColumnType::FloatList: return "float list";
        case ColumnType::LongList: return "long list";
        case ColumnType::BigIntegerList: return "big integer list";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

namespace table_json {
namespace {

using json = nlohmann::json;
using engine::BigInteger;

// Relies on the enumerator order: the list types must stay together at the end, from IntList on.
bool IsList(ColumnType t) { return t >= ColumnType::IntList; }

// A JSON scalar as the SAX reader hands it over.
struct Scalar {
    // The kind decides which member below is meaningful. Bool uses i, and Text points at the
    // parser's own string, which is valid only during the event.
    enum Kind { Null, Bool, Int, Uint, Double, Text } kind;
    int64_t i = 0;
    uint64_t u = 0;
    double d = 0;
    std::string* s = nullptr;
};

std::string Describe(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Null: return "null";
        case Scalar::Bool: return v.i ? "true" : "false";
        case Scalar::Int: return std::to_string(v.i);
        case Scalar::Uint: return std::to_string(v.u);
        case Scalar::Double: {
            // Going through json prints the number as JSON would, where std::to_string would force
            // six decimals.
            json j = v.d;
            return j.dump();
        }
        case Scalar::Text: {
            std::string t = *v.s;
            if (t.size() > 40) {
                // With a three-byte character at bytes 39 to 41, byte 40 is a continuation byte,
                // so the cut moves back to 39 and drops the whole character.
                size_t cut = 40;  // not inside a UTF-8 sequence, so the log stays valid text
                while (cut > 0 && (static_cast<unsigned char>(t[cut]) & 0xC0) == 0x80) --cut;
                t = t.substr(0, cut) + "...";
            }
            return "\"" + t + "\"";
        }
    }
    return "?";
}

// A whole number as int64, if the scalar is one (integral doubles included).
std::optional<int64_t> AsInt64(const Scalar& v) {
    if (v.kind == Scalar::Int) return v.i;
    // The parser reports non-negative integers as unsigned, so ordinary positive numbers arrive
    // here; those above the int64 maximum are refused.
    if (v.kind == Scalar::Uint && v.u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        return static_cast<int64_t>(v.u);
    // 3.0 gives 3 and 3.5 gives nothing. The 9.2e18 limit lies just under 2^63, so the cast cannot
    // overflow.
    if (v.kind == Scalar::Double && std::trunc(v.d) == v.d && std::fabs(v.d) < 9.2e18)
        return static_cast<int64_t>(v.d);
    return std::nullopt;
}

std::optional<int32_t> AsInt32(const Scalar& v) {
    auto i = AsInt64(v);
    // 3000000000 passes AsInt64 but exceeds 2147483647, so it is refused rather than wrapped.
    if (!i || *i < std::numeric_limits<int32_t>::min() || *i > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(*i);
}

std::optional<float> AsFloat(const Scalar& v) {
    double d;
    if (v.kind == Scalar::Int) d = static_cast<double>(v.i);
    else if (v.kind == Scalar::Uint) d = static_cast<double>(v.u);
    else if (v.kind == Scalar::Double) d = v.d;
    else return std::nullopt;
    // Checked before the cast, because converting a double beyond float's range is undefined. 1e39
    // is refused, while 0.1 is merely rounded.
    if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// Decimal digits with an optional leading minus; integer numbers are taken as well.
std::optional<BigInteger> AsBig(const Scalar& v) {
    if (v.kind == Scalar::Int) return BigInteger(static_cast<long long>(v.i));
    if (v.kind == Scalar::Uint) return BigInteger(static_cast<unsigned long long>(v.u));
    // Doubles are refused even when whole, so 5.0 or 1e30 written as a number does not fit; large
    // values have to be digit strings.
    if (v.kind != Scalar::Text) return std::nullopt;
    const std::string& s = *v.s;
    size_t start = (!s.empty() && s[0] == '-') ? 1 : 0;
    // Refuses both an empty text and a lone minus.
    if (s.size() == start) return std::nullopt;
    for (size_t k = start; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return std::nullopt;
    // Up to 18 characters always fit in a long long, and the loop has already proved them digits,
    // so the from_chars result needs no check. Longer texts take the slower general parser.
    if (s.size() <= 18) {
        long long n = 0;
        std::from_chars(s.data(), s.data() + s.size(), n);
        return BigInteger(n);
    }
    return BigInteger::TryParse(s);
}

// A state machine driven by the parser's callbacks. Level says what the next event means, and
// skip_ above zero overrides it while an unwanted container is passed over. Returning false from a
// callback ends the parse. The sheet name, layout and target are borrowed and must outlive the
// reader.
class SheetReader {
public:
    SheetReader(std::string_view sheet, const TableRowLayout& layout, bool recordMode, void* target,
                AppendRow append)
        : sheet_(sheet), layout_(layout), recordMode_(recordMode), target_(target), append_(append) {}

    bool Failed() const { return failed_; }

    // --- SAX interface -------------------------------------------------------------------
    bool null() { return OnScalar(Scalar{Scalar::Null}); }
    bool boolean(bool b) {
        // No column type accepts a Bool, so true and false end up logged as bad values, not stored
        // as 1 and 0.
        Scalar v{Scalar::Bool};
        v.i = b;
        return OnScalar(v);
    }
    bool number_integer(json::number_integer_t n) {
        Scalar v{Scalar::Int};
        v.i = n;
        return OnScalar(v);
    }
    bool number_unsigned(json::number_unsigned_t n) {
        Scalar v{Scalar::Uint};
        v.u = n;
        return OnScalar(v);
    }
    bool number_float(json::number_float_t d, const json::string_t&) {
        Scalar v{Scalar::Double};
        v.d = d;
        return OnScalar(v);
    }
    bool string(json::string_t& s) {
        Scalar v{Scalar::Text};
        v.s = &s;
        return OnScalar(v);
    }
    bool binary(json::binary_t&) { return OnScalar(Scalar{Scalar::Null}); }

    bool start_object(std::size_t) { return OnContainer(true); }
    bool start_array(std::size_t) { return OnContainer(false); }

    bool key(json::string_t& k) {
        if (skip_ > 0) return true;
        // An unknown name leaves col_ null, so unknownPending_ must be tested before col_ is read.
        // awaiting_ ties the next value event to this key.
        col_ = FindColumn(k);
        if (!col_) unknownPending_ = true;
        awaiting_ = true;
        return true;
    }

    bool end_object() {
        if (skip_ > 0) return EndSkipped();
        // End of a row (or of the record).
        level_ = recordMode_ ? Level::Done : Level::Sheet;
        // The next append may move the rows in memory, so the pointer is not kept past its row.
        row_ = nullptr;
        return true;
    }

    bool end_array() {
        if (skip_ > 0) return EndSkipped();
        if (level_ == Level::List) {
            level_ = Level::Row;
            col_ = nullptr;
            return true;
        }
        level_ = Level::Done;  // end of the sheet
        return true;
    }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) {
        engine::Log::Error("table sheet \"" + std::string(sheet_) + "\": not valid JSON at byte " +
                           std::to_string(position) + ": " + ex.what());
        failed_ = true;
        return false;
    }

private:
    enum class Level { Root, Sheet, Row, List, Done };

    const ColumnInfo* FindColumn(std::string_view name) {
        const auto& cols = layout_.columns;
        // Members usually come in column order: try the column after the last one first.
        if (hint_ < cols.size() && cols[hint_].name == name) return &cols[hint_++];
        for (size_t k = 0; k < cols.size(); ++k)
            if (cols[k].name == name) {
                hint_ = k + 1;
                return &cols[k];
            }
        return nullptr;
    }

    void BadValue(const std::string& what) {
        engine::Log::Error("table sheet \"" + std::string(sheet_) + "\", row index " + std::to_string(rowIndex_) +
                           ", column \"" + std::string(col_ ? col_->name : std::string_view("?")) + "\": " + what);
    }

    // T must match col_->type, which is why callers pick it inside a switch on that type. Offsets
    // are in bytes, hence the char pointer.
    template <class T> T& Field() { return *reinterpret_cast<T*>(row_ + col_->offset); }

    void Assign(const Scalar& v) {
        if (v.kind == Scalar::Null) return;  // a null leaves the field at zero
        bool ok = true;
        switch (col_->type) {
            case ColumnType::Int:
                if (auto i = AsInt32(v)) Field<int32_t>() = *i; else ok = false;
                break;
            case ColumnType::Float:
                if (auto f = AsFloat(v)) Field<float>() = *f; else ok = false;
                break;
            case ColumnType::String:
                // Takes over the parser's string instead of copying it. The error message below
                // still reads intact text, since a Text value cannot fail here.
                if (v.kind == Scalar::Text) Field<std::string>() = std::move(*v.s); else ok = false;
                break;
            case ColumnType::BigInteger:
                if (auto b = AsBig(v)) Field<BigInteger>() = std::move(*b); else ok = false;
                break;
            // List columns do not get here: OnScalar handles them before calling Assign.
            default:
                ok = false;
                break;
        }
        if (!ok)
            BadValue("value " + Describe(v) + " does not fit its type " + ColumnTypeName(col_->type));
    }

    // An element of a list column; a bad element is kept as zero so later elements keep their places.
    void AppendElement(const Scalar& v) {
        // Null is a bad element here, unlike in Assign: [5, null, 7] stores 5, 0, 7 and logs
        // element 1.
        bool ok = true;
        switch (col_->type) {
            case ColumnType::IntList: {
                auto i = AsInt32(v);
                ok = i.has_value();
                Field<std::vector<int32_t>>().push_back(i.value_or(0));
                break;
            }
            case ColumnType::FloatList: {
                auto f = AsFloat(v);
                ok = f.has_value();
                Field<std::vector<float>>().push_back(f.value_or(0.f));
                break;
            }
            case ColumnType::LongList: {
                auto i = AsInt64(v);
                ok = i.has_value();
                Field<std::vector<int64_t>>().push_back(i.value_or(0));
                break;
            }
            case ColumnType::BigIntegerList: {
                auto b = AsBig(v);
                ok = b.has_value();
                Field<std::vector<BigInteger>>().push_back(b ? std::move(*b) : BigInteger());
                break;
            }
            default:
                break;
        }
        if (!ok)
            BadValue("element " + std::to_string(listIndex_) + " " + Describe(v) + " does not fit its type " +
                     ColumnTypeName(col_->type));
        ++listIndex_;
    }

    bool OnScalar(const Scalar& v) {
        if (skip_ > 0) return true;
        switch (level_) {
            case Level::Root:
                return Fail(recordMode_ ? "the text is not a JSON object" : "the text is not a JSON array");
            case Level::Sheet:
                // A bare value in the sheet still gets an empty row, so [{...}, 5, {...}] gives
                // three rows and the last keeps index 2.
                NewRow();
                BadRow();
                row_ = nullptr;
                return true;
            case Level::Row:
                if (!awaiting_) return true;
                awaiting_ = false;
                if (unknownPending_) {
                    unknownPending_ = false;
                    return true;
                }
                if (IsList(col_->type)) {
                    // Null for a list column quietly leaves the list empty; another scalar is
                    // logged and not wrapped into a one-element list.
                    if (v.kind != Scalar::Null)
                        BadValue("value " + Describe(v) + " does not fit its type " + ColumnTypeName(col_->type));
                    return true;
                }
                Assign(v);
                return true;
            case Level::List:
                AppendElement(v);
                return true;
            case Level::Done:
                return true;
        }
        return true;
    }

    bool OnContainer(bool isObject) {
        // Containers nested in a skipped one only raise the depth. For an unknown member {"a": [1,
        // 2]} skip_ goes 1, 2, 1, 0, and normal reading resumes after the last close.
        if (skip_ > 0) {
            ++skip_;
            return true;
        }
        switch (level_) {
            case Level::Root:
                // Record mode needs an object at the root and sheet mode an array, so the two
                // flags must agree.
                if (isObject != recordMode_)
                    return Fail(recordMode_ ? "the text is not a JSON object" : "the text is not a JSON array");
                if (recordMode_) {
                    row_ = static_cast<char*>(target_);
                    level_ = Level::Row;
                } else {
                    level_ = Level::Sheet;
                }
                return true;
            case Level::Sheet:
                // The row is added before its kind is known, so an array in a row's place also
                // keeps later indexes aligned.
                NewRow();
                if (isObject) {
                    level_ = Level::Row;
                    // Each row starts matching again from the first column.
                    hint_ = 0;
                    return true;
                }
                BadRow();
                BeginSkip();
                return true;
            case Level::Row:
                if (!awaiting_) return true;
                awaiting_ = false;
                if (unknownPending_) {
                    unknownPending_ = false;
                    BeginSkip();
                    return true;
                }
                // Only an array for a list column is entered. An object there, or any container
                // for a scalar column, is logged and skipped whole.
                if (!isObject && IsList(col_->type)) {
                    level_ = Level::List;
                    listIndex_ = 0;
                    return true;
                }
                BadValue(std::string(isObject ? "an object" : "an array") + " does not fit its type " +
                         ColumnTypeName(col_->type));
                BeginSkip();
                return true;
            case Level::List: {
                BadValue("element " + std::to_string(listIndex_) + " is " + (isObject ? "an object" : "an array") +
                         ", not a " + ColumnTypeName(col_->type) + " element");
                // Keep the element's place with a zero so later elements keep their indexes.
                switch (col_->type) {
                    case ColumnType::IntList: Field<std::vector<int32_t>>().push_back(0); break;
                    case ColumnType::FloatList: Field<std::vector<float>>().push_back(0.f); break;
                    case ColumnType::LongList: Field<std::vector<int64_t>>().push_back(0); break;
                    case ColumnType::BigIntegerList: Field<std::vector<BigInteger>>().emplace_back(); break;
                    default: break;
                }
                ++listIndex_;
                BeginSkip();
                return true;
            }
            case Level::Done:
                BeginSkip();
                return true;
        }
        return true;
    }

    // Starts at 1 because the container's opening event has already been consumed.
    void BeginSkip() { skip_ = 1; }

    bool EndSkipped() {
        --skip_;
        // When a member's value was skipped the level is still Row, and row_ has to stay set for
        // the members that follow.
        if (skip_ == 0 && level_ == Level::Sheet) row_ = nullptr;  // a skipped non-object row ended
        return true;
    }

    // Called only at Sheet level, which record mode never enters; that is why ParseRecord can pass
    // a null append. The index starts at -1, so the first row is 0, and messages from record mode
    // show -1.
    void NewRow() {
        ++rowIndex_;
        row_ = static_cast<char*>(append_(target_));
    }

    void BadRow() {
        engine::Log::Error("table sheet \"" + std::string(sheet_) + "\", row index " + std::to_string(rowIndex_) +
                           ": not a JSON object; the row stays empty");
    }

    // The false result travels back through the callback and stops the parser.
    bool Fail(const std::string& what) {
        engine::Log::Error("table sheet \"" + std::string(sheet_) + "\": " + what);
        failed_ = true;
        return false;
    }

    std::string_view sheet_;
    const TableRowLayout& layout_;
    bool recordMode_;
    void* target_;
    AppendRow append_;

    Level level_ = Level::Root;
    char* row_ = nullptr;
    long rowIndex_ = -1;
    const ColumnInfo* col_ = nullptr;
    size_t hint_ = 0;
    bool awaiting_ = false;
    bool unknownPending_ = false;
    int skip_ = 0;
    size_t listIndex_ = 0;
    bool failed_ = false;
};

bool Run(std::string_view text, SheetReader& reader) {
    // The final true demands that nothing but whitespace follows the value, so "[] x" is an error.
    bool ok = json::sax_parse(text.begin(), text.end(), &reader, json::input_format_t::json, true);
    return ok && !reader.Failed();
}

}  // namespace

// Rows read before a failure stay in the target; ParseSheetAs discards them by returning no value.
// The pointer from append has to stay valid only until the next append.
bool ParseSheet(std::string_view text, std::string_view sheet, const TableRowLayout& layout, void* rows,
                AppendRow append) {
    SheetReader reader(sheet, layout, false, rows, append);
    return Run(text, reader);
}

bool ParseRecord(std::string_view text, std::string_view sheet, const TableRowLayout& layout, void* record) {
    SheetReader reader(sheet, layout, true, record, nullptr);
    return Run(text, reader);
}

}  // namespace table_json
