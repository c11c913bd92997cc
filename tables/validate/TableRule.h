#pragma once
// The structural rules of the game data, as data: one entry names a table, a kind of rule and
// the columns and numbers it needs. A rule on a per-chapter table holds for both sheets.
#include <cstdint>
#include <vector>

enum class RuleKind {
    RowCount,          // exactly n rows
    MinRows,           // at least n rows
    IdsInOrder,        // column of row i equals n + i
    Unique,            // column values (int or string) differ between rows
    HasIds,            // the key column holds every id from lo to hi
    Ascending,         // column does not decrease down the rows
    ListAscending,     // each row's list does not decrease
    ListLength,        // list length equals n
    ListMinLength,     // list length at least n
    ListMaxLength,     // list length at most n
    ListLengthOf,      // list length equals the length of list column `other` of the row, plus n
    ListAtLeastValue,  // list length at least the int column `other` of the row
    NonZero,           // value, or every list element, is not 0
    Positive,          // value, or every list element, is above 0
    AtLeast,           // value, or every list element, is n or more
    InRange,           // value, or every list element, lies in lo..hi
    NotEmpty,          // string is not empty
    RefId,             // value, or every list element, is a key of table `other` (values <= 0 skipped when allowNone)
    TextRef,           // a (group, line) pair that every language file holds (an empty list allowed when allowNone)
    TextRefPairs,      // a list of (group, line) pairs, each held by every language file
    RunsPerId,         // rows per key: one consecutive run per id, long enough for every level (below)
    WeightSum,         // the column's sum over all rows is above 0
};

// RunsPerId: the ids are lo..hi when hi > 0, else every key of table `other`. The rows each id
// needs are n when n > 0, else column `otherColumn` of table `other` at the id's row (row 0 when
// firstRow, row id - 1 when byIndex, else the row whose key is the id).
struct TableRule {
    const char* table;
    RuleKind kind;
    const char* column = "";
    int64_t n = 0;
    int64_t lo = 0, hi = 0;
    const char* other = "";
    const char* otherColumn = "";
    int chapter = 0;  // RefId from a single sheet to a per-chapter table: the chapter meant
    bool allowNone = false;
    bool firstRow = false;
    bool byIndex = false;
    // TextRef / TextRefPairs: the number of format arguments the game passes with the text, so a
    // placeholder beyond them is reported (-1: not checked). With none the line shows as stored.
    int args = -1;
    // NonZero / Positive / AtLeast / InRange on a list: only this element (-1: every element).
    int element = -1;
};

// The rules the game's code relies on.
const std::vector<TableRule>& GameTableRules();
