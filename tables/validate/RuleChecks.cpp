// The rule engine: how each RuleKind is checked on one sheet.
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "tables/validate/DataValidator.h"
#include "tables/validate/SheetSet.h"

namespace {

// ListSize answers 0 for every type outside this set, which would look like an empty list;
// NeedList uses this test to keep the two apart.
bool IsList(ColumnType t) {
    return t == ColumnType::IntList || t == ColumnType::FloatList || t == ColumnType::LongList ||
           t == ColumnType::BigIntegerList;
}
bool IsNumber(ColumnType t) { return t == ColumnType::Int || t == ColumnType::Float || t == ColumnType::BigInteger; }

// 5.0 gives "5" and 0.25 gives "0.25". 2e15 fails the bound and prints as "2e+15"; the bound also
// keeps the cast within the range of int64_t.
std::string Num(double d) {
    // Whole numbers as integers; others (and numbers past any integer, such as 3e38) shortest.
    if (std::fabs(d) < 1e15 && d == std::trunc(d)) return std::to_string(static_cast<int64_t>(d));
    // Seven digits with sign, point and exponent, as in "-1.234567e+300", take 14 characters, so
    // the buffer has room to spare.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", d);
    return buf;
}

std::string ElementName(size_t i) { return "element " + std::to_string(i); }

// One rule applied to one sheet. Run picks the check by the rule's kind, and the checks report
// through Sheet or Cell. The object holds references only, so it must not outlive the arguments it
// was built from; ApplyTableRule uses it as a temporary.
class RuleRun {
public:
    RuleRun(const TableRule& rule, const SheetView& sheet, const SheetSet& all, const LanguageFiles& languages,
            std::vector<Violation>& out)
        : rule_(rule), s_(sheet), all_(all), languages_(languages), out_(out) {}

    void Run() {
        // Stays null when the rule has an empty column name. RowCount, MinRows, HasIds and
        // RunsPerId work without a column; the other kinds dereference the pointer, so their rules
        // must name one.
        const ColumnInfo* col = nullptr;
        if (*rule_.column) {
            col = s_.Column(rule_.column);
            if (!col) return Sheet("the rule names column \"" + std::string(rule_.column) + "\", which the table lacks");
        }
        switch (rule_.kind) {
            case RuleKind::RowCount:
                if (s_.Rows() != rule_.n)
                    Sheet("has " + std::to_string(s_.Rows()) + " rows; the game reads exactly " + std::to_string(rule_.n));
                break;
            case RuleKind::MinRows:
                if (s_.Rows() < rule_.n)
                    Sheet("has " + std::to_string(s_.Rows()) + " rows; the game needs at least " + std::to_string(rule_.n));
                break;
            case RuleKind::IdsInOrder:
                for (int r = 0; r < s_.Rows(); ++r) {
                    // The expected id depends on the row number alone: with n = 1, rows 0, 1 and 2
                    // must hold 1, 2 and 3. A row inserted in the middle therefore makes the rows
                    // after it report too.
                    int64_t want = rule_.n + r;
                    if (s_.Int(r, *col) != want)
                        Cell(r, "is " + std::to_string(s_.Int(r, *col)) + "; expected " + std::to_string(want) +
                                    " (ids run " + std::to_string(rule_.n) + ", " + std::to_string(rule_.n + 1) +
                                    ", ... in row order)");
                }
                break;
            case RuleKind::Unique: Unique(*col); break;
            case RuleKind::HasIds:
                // Both ends are included, and each missing id is a violation of its own.
                for (int64_t id = rule_.lo; id <= rule_.hi; ++id)
                    if (!s_.HasId(id)) Sheet("has no row with id " + std::to_string(id));
                break;
            case RuleKind::Ascending:
                // Starts at row 1 because each row is compared with the one before it. Equal
                // neighbours pass, and in 1, 9, 4, 5 only the 4 is reported.
                for (int r = 1; r < s_.Rows(); ++r)
                    if (s_.Number(r, *col) < s_.Number(r - 1, *col))
                        Cell(r, "is " + Num(s_.Number(r, *col)) + ", below the previous row's " +
                                    Num(s_.Number(r - 1, *col)) + "; the rows must ascend");
                break;
            case RuleKind::ListAscending:
                // NumberList answers an empty list for a column that is not a list, so without
                // this guard the rule would pass on such a column.
                if (!NeedList(*col)) return;
                for (int r = 0; r < s_.Rows(); ++r) {
                    auto v = s_.NumberList(r, *col);
                    for (size_t i = 1; i < v.size(); ++i)
                        if (v[i] < v[i - 1])
                            Cell(r, ElementName(i) + " (" + Num(v[i]) + ") is below " + ElementName(i - 1) + " (" +
                                        Num(v[i - 1]) + "); the list must ascend");
                }
                break;
            case RuleKind::ListLength:
            case RuleKind::ListMinLength:
            case RuleKind::ListMaxLength: Lengths(*col); break;
            case RuleKind::ListLengthOf: LengthOf(*col); break;
            case RuleKind::ListAtLeastValue: LengthAtLeastValue(*col); break;
            case RuleKind::NonZero:
            case RuleKind::Positive:
            case RuleKind::AtLeast:
            case RuleKind::InRange: Values(*col); break;
            case RuleKind::NotEmpty:
                for (int r = 0; r < s_.Rows(); ++r)
                    if (s_.String(r, *col).empty()) Cell(r, "is empty");
                break;
            case RuleKind::RefId: Refs(*col); break;
            case RuleKind::TextRef: Texts(*col, false); break;
            case RuleKind::TextRefPairs: Texts(*col, true); break;
            case RuleKind::RunsPerId: Runs(); break;
            case RuleKind::WeightSum: Weights(*col); break;
        }
    }

private:
    // Row -1 and an empty column make FormatViolation leave both out, so the text names the sheet
    // alone.
    void Sheet(std::string msg) { out_.push_back({s_.Sheet(), -1, "", std::move(msg)}); }
    // Takes the column name from the rule; a finding on another column, such as the key in Runs,
    // has to be pushed directly.
    void Cell(int r, std::string msg) { out_.push_back({s_.Sheet(), r, rule_.column, std::move(msg)}); }

    bool NeedList(const ColumnInfo& c) {
        if (IsList(c.type)) return true;
        Sheet("the rule needs a list column, and \"" + std::string(c.name) + "\" is not one");
        return false;
    }

    void Unique(const ColumnInfo& c) {
        std::map<std::string, int> seen;
        for (int r = 0; r < s_.Rows(); ++r) {
            // Numbers are compared through their text, so that one map serves string and number
            // columns alike.
            std::string v = c.type == ColumnType::String ? s_.String(r, c) : Num(s_.Number(r, c));
            // emplace leaves an existing entry alone, so a repeat always points at the first row
            // with that value: for 7, 7, 7 both row 1 and row 2 name row 0.
            auto [it, fresh] = seen.emplace(v, r);
            if (!fresh) Cell(r, "repeats the value \"" + v + "\" of row " + std::to_string(it->second));
        }
    }

    // One pass serves the three length kinds, and the kind picks the bound that applies. A length
    // equal to n passes in all three.
    void Lengths(const ColumnInfo& c) {
        if (!NeedList(c)) return;
        for (int r = 0; r < s_.Rows(); ++r) {
            auto n = static_cast<int64_t>(s_.ListSize(r, c));
            std::string has = "has " + std::to_string(n) + " elements; ";
            if (rule_.kind == RuleKind::ListLength && n != rule_.n) Cell(r, has + "expected " + std::to_string(rule_.n));
            if (rule_.kind == RuleKind::ListMinLength && n < rule_.n)
                Cell(r, has + "needs at least " + std::to_string(rule_.n));
            if (rule_.kind == RuleKind::ListMaxLength && n > rule_.n)
                Cell(r, has + "at most " + std::to_string(rule_.n) + " allowed");
        }
    }

    void LengthOf(const ColumnInfo& c) {
        const ColumnInfo* other = s_.Column(rule_.other);
        if (!other) return Sheet("the rule names column \"" + std::string(rule_.other) + "\", which the table lacks");
        if (!NeedList(c) || !NeedList(*other)) return;
        for (int r = 0; r < s_.Rows(); ++r) {
            // n is an offset on the other list's size in the same row: if that list has 4 elements
            // and n is 1, this one must have exactly 5.
            auto want = static_cast<int64_t>(s_.ListSize(r, *other)) + rule_.n;
            auto n = static_cast<int64_t>(s_.ListSize(r, c));
            if (n != want)
                Cell(r, "has " + std::to_string(n) + " elements; expected " + std::to_string(want) + " (as many as " +
                            rule_.other + (rule_.n ? " plus " + std::to_string(rule_.n) : std::string()) + ")");
        }
    }

    void LengthAtLeastValue(const ColumnInfo& c) {
        const ColumnInfo* other = s_.Column(rule_.other);
        if (!other) return Sheet("the rule names column \"" + std::string(rule_.other) + "\", which the table lacks");
        if (!NeedList(c)) return;
        for (int r = 0; r < s_.Rows(); ++r) {
            // The bound comes from the same row: a value of 3 asks for three or more elements,
            // while 0 or less is met even by an empty list.
            auto want = s_.Int(r, *other);
            auto n = static_cast<int64_t>(s_.ListSize(r, c));
            if (n < want)
                Cell(r, "has " + std::to_string(n) + " elements; needs at least " + rule_.other + " = " +
                            std::to_string(want));
        }
    }

    // The value or each element must pass; `what` names it in the message.
    void Values(const ColumnInfo& c) {
        // The sign is passed beside the value because a BigInteger gives its sign directly,
        // without the conversion to double. The tests against zero use the sign, the tests against
        // bounds use the value. The kind is fixed for the run, so at most one of the four can
        // report.
        auto check = [&](int r, double v, int sign, const std::string& what) {
            if (rule_.kind == RuleKind::NonZero && sign == 0) Cell(r, what + "is 0; the game needs a value");
            if (rule_.kind == RuleKind::Positive && sign <= 0) Cell(r, what + "is " + Num(v) + "; must be above 0");
            if (rule_.kind == RuleKind::AtLeast && v < static_cast<double>(rule_.n))
                Cell(r, what + "is " + Num(v) + "; must be at least " + std::to_string(rule_.n));
            // Both ends are allowed: with lo = 1 and hi = 5, the values 1 and 5 pass and 0 and 6
            // are reported.
            if (rule_.kind == RuleKind::InRange && (v < rule_.lo || v > rule_.hi))
                Cell(r, what + "is " + Num(v) + "; allowed " + std::to_string(rule_.lo) + " to " + std::to_string(rule_.hi));
        };
        for (int r = 0; r < s_.Rows(); ++r) {
            if (IsNumber(c.type)) {
                check(r, s_.Number(r, c), s_.Sign(r, c), "");
            } else if (IsList(c.type)) {
                auto v = s_.NumberList(r, c);
                // A negative element checks the whole list, otherwise only that index is checked.
                // A list too short to have the index gives no finding here: with element = 2, a
                // list of two passes.
                for (size_t i = 0; i < v.size(); ++i)
                    if (rule_.element < 0 || static_cast<size_t>(rule_.element) == i)
                        check(r, v[i], v[i] > 0 ? 1 : v[i] < 0 ? -1 : 0, ElementName(i) + " ");
            }
        }
    }

    // The sheet a reference or a count goes to: the same chapter, or the rule's chapter from a
    // single sheet.
    const SheetView* Other() {
        // Find ignores the chapter when the other table has a single sheet, so rule_.chapter
        // matters only where a single sheet refers to a per-chapter table.
        int chapter = s_.Chapter() ? s_.Chapter() : rule_.chapter;
        const SheetView* o = all_.Find(rule_.other, chapter);
        if (!o) Sheet("the rule names table \"" + std::string(rule_.other) + "\", which is not loaded");
        return o;
    }

    void Refs(const ColumnInfo& c) {
        const SheetView* o = Other();
        if (!o) return;
        // Without a key column KeyOf answers 0 for each row, so every reference other than 0 would
        // be reported as broken.
        if (!o->Key()) return Sheet("the rule refers to \"" + o->Table() + "\", which has no key column");
        auto check = [&](int r, int64_t v, const std::string& what) {
            // With allowNone, 0 and negative values stand for "no reference"; without it they must
            // be real ids like any other value.
            if (rule_.allowNone && v <= 0) return;
            if (!o->HasId(v)) Cell(r, what + std::to_string(v) + " is not an id of " + o->Sheet());
        };
        for (int r = 0; r < s_.Rows(); ++r) {
            if (c.type == ColumnType::Int) {
                check(r, s_.Int(r, c), "");
            } else {
                auto v = s_.IntList(r, c);
                for (size_t i = 0; i < v.size(); ++i) check(r, v[i], ElementName(i) + " ");
            }
        }
    }

    void Texts(const ColumnInfo& c, bool pairs) {
        if (c.type != ColumnType::IntList) return Sheet("the rule needs an int list column for texts");
        for (int r = 0; r < s_.Rows(); ++r) {
            auto v = s_.IntList(r, c);
            if (v.empty() && rule_.allowNone) continue;
            if (pairs ? v.size() % 2 != 0 : v.size() != 2) {
                Cell(r, "has " + std::to_string(v.size()) + " elements; a text is a (group, line) pair" +
                            (pairs ? std::string(" and this list holds whole pairs") : std::string()));
                continue;
            }
            for (size_t i = 0; i + 1 < v.size(); i += 2) {
                std::string pair = "(" + std::to_string(v[i]) + ", " + std::to_string(v[i + 1]) + ")";
                for (const auto& file : languages_.Missing(static_cast<int>(v[i]), static_cast<int>(v[i + 1])))
                    Cell(r, "text " + pair + " is missing from " + file);
                for (const auto& file : languages_.Blank(static_cast<int>(v[i]), static_cast<int>(v[i + 1])))
                    Cell(r, "text " + pair + " is empty in " + file);
                // A negative args turns the placeholder check off, whereas 0 means that the text
                // is shown without arguments and may use no placeholder.
                if (rule_.args >= 0) Arguments(r, pair, static_cast<int>(v[i]), static_cast<int>(v[i + 1]));
            }
        }
    }

    // A placeholder beyond the arguments cannot be filled; with no arguments at all the line is
    // shown as stored, braces included.
    void Arguments(int r, const std::string& pair, int group, int line) {
        for (const auto& f : languages_.Files()) {
            const std::string* text = LanguageFiles::Line(f, group, line);
            // Texts has already reported this file through Missing.
            if (!text) continue;
            for (int p : TextPlaceholders(*text)) {
                // Placeholders count from 0, so two arguments fill {0} and {1}. The set is sorted,
                // so the first number past the limit is the lowest, and the break below keeps it
                // to one violation per file: for "{0} {2} {3}" with two arguments only {2} is
                // named.
                if (p < rule_.args) continue;
                Cell(r, "text " + pair + " of " + f.name + " uses {" + std::to_string(p) + "}; the game passes " +
                            (rule_.args == 0 ? std::string("no arguments, so it would show as it is")
                                             : std::to_string(rule_.args) + " argument" + (rule_.args == 1 ? "" : "s")));
                break;
            }
        }
    }

    // Adds up the whole sheet, for a list column every element of every row, so the outcome is at
    // most one finding on the sheet.
    void Weights(const ColumnInfo& c) {
        double sum = 0;
        for (int r = 0; r < s_.Rows(); ++r) {
            if (IsList(c.type))
                for (double d : s_.NumberList(r, c)) sum += d;
            else
                sum += s_.Number(r, c);
        }
        // Single zero weights are fine, as in 0, 0, 5; only the total counts. A sheet without rows
        // also adds up to 0 and is let through.
        if (sum <= 0 && s_.Rows() > 0) Sheet("the weights of " + std::string(rule_.column) + " add up to " + Num(sum) +
                                              "; a draw needs a positive sum");
    }

    // Rows per id: the lookup by id and level scans the first run of an id only, so each id needs
    // one consecutive run holding a row for every level the game asks for.
    void Runs() {
        if (!s_.Key()) return Sheet("the rule needs a key column");
        // The other table is optional and can supply the ids, the row counts or both. If it is
        // named but not loaded, Other has reported that and the check ends.
        const SheetView* o = *rule_.other ? Other() : nullptr;
        if (*rule_.other && !o) return;
        std::vector<int64_t> ids;
        // A positive hi takes the ids from the rule's own range; otherwise they are the keys of
        // the other table. With neither, the list stays empty and only the search for second runs
        // has an effect.
        if (rule_.hi > 0) {
            for (int64_t id = rule_.lo; id <= rule_.hi; ++id) ids.push_back(id);
        } else if (o) {
            for (int r = 0; r < o->Rows(); ++r) ids.push_back(o->KeyOf(r));
        }
        // The first run of each key; a later run of a key is unreachable.
        std::map<int64_t, std::pair<int, int>> firstRun;  // id -> (first row, length)
        // Tells whether the current run is the first of its key. Keys 1, 1, 2, 1, 1 give 1 -> (0,
        // 2) and 2 -> (2, 1); row 3 is reported as a second run, and row 4 continues that run
        // without being counted.
        bool inFirstRun = false;
        for (int r = 0; r < s_.Rows(); ++r) {
            int64_t k = s_.KeyOf(r);
            if (r > 0 && s_.KeyOf(r - 1) == k) {
                if (inFirstRun) ++firstRun[k].second;
                continue;
            }
            // Uses count because operator[] would insert the key and make it look as if it had
            // been seen.
            inFirstRun = !firstRun.count(k);
            if (inFirstRun) {
                firstRun[k] = {r, 1};
            } else {
                out_.push_back({s_.Sheet(), r, s_.Key(),
                                "id " + std::to_string(k) + " starts a second run after other ids; the game reads only "
                                "the first run (from row " + std::to_string(firstRun[k].first) + "), so this run is never read"});
            }
        }
        for (int64_t id : ids) {
            // A positive n is the same need for every id; otherwise the need is read from the
            // other table, so it can differ from id to id.
            int64_t need = rule_.n;
            if (need <= 0) {
                const ColumnInfo* cc = o ? o->Column(rule_.otherColumn) : nullptr;
                if (!cc) return Sheet("the rule names column \"" + std::string(rule_.otherColumn) + "\", which " +
                                      rule_.other + " lacks");
                // firstRow reads row 0 for every id, byIndex reads row id - 1 (id 3 reads row 2),
                // and otherwise the row is searched by key. A failed search gives -1, as does id 0
                // with byIndex, so the range test has to come before the read.
                int row = rule_.firstRow ? 0 : rule_.byIndex ? static_cast<int>(id - 1) : o->RowOfId(id);
                if (row < 0 || row >= o->Rows()) continue;  // the missing row is reported by o's own rules
                need = o->Int(row, *cc);
            }
            auto it = firstRun.find(id);
            // An id without a run counts as 0 rows, so a need of 0 is met. Rows beyond the need
            // are accepted.
            int have = it == firstRun.end() ? 0 : it->second.second;
            if (have < need) {
                std::string why = rule_.n > 0 ? std::string()
                                              : " (" + std::string(rule_.otherColumn) + " of " + o->Sheet() + ")";
                // There is no row to point at here, so the finding goes to the sheet; a run that
                // is too short is reported at its first row.
                if (have == 0)
                    Sheet("has no rows for id " + std::to_string(id) + "; needs " + std::to_string(need) + why);
                else
                    out_.push_back({s_.Sheet(), it->second.first, s_.Key(),
                                    "id " + std::to_string(id) + " has " + std::to_string(have) + " consecutive rows; needs " +
                                        std::to_string(need) + why});
            }
        }
    }

    const TableRule& rule_;
    const SheetView& s_;
    const SheetSet& all_;
    const LanguageFiles& languages_;
    std::vector<Violation>& out_;
};

}  // namespace

void ApplyTableRule(const TableRule& rule, const SheetSet& sheets, const LanguageFiles& languages,
                    std::vector<Violation>& out) {
    // A per-chapter table gives two targets, checked independently. An empty result must be
    // reported, because the loop below would do nothing and a misspelt table name would look like
    // a rule that passed.
    auto targets = sheets.Sheets(rule.table);
    if (targets.empty()) {
        out.push_back({rule.table, -1, "", "the rule names a table that is not loaded"});
        return;
    }
    for (const SheetView* s : targets) RuleRun(rule, *s, sheets, languages, out).Run();
}
