// Each kind of rule: a small sheet that keeps it passes, one that breaks it is reported with the
// sheet, row and column.
#include <functional>
#include <set>

#include "tables/TableRegistry.h"
#include "tests/tables/validate/ValidatorTestEnv.h"

namespace {

using namespace validate_test;
using K = RuleKind;
using BI = engine::BigInteger;

// Builds one row per id in the order given. A weights list shorter than the ids is allowed: rows
// past its end get weight 10, so Sectors({1, 2}) gives weights 10 and 10, while Sectors({1, 2},
// {0, 1}) gives 0 and 1. The size check also keeps weights[i] from reading past the end.
std::vector<Turntable_PropertyBase> Sectors(std::vector<int> ids, std::vector<int> weights = {}) {
    std::vector<Turntable_PropertyBase> rows;
    for (size_t i = 0; i < ids.size(); ++i) {
        Turntable_PropertyBase r;
        r.OrderID = ids[i];
        r.PrizeWeight = i < weights.size() ? weights[i] : 10;
        r.AwardType = 1;
        rows.push_back(r);
    }
    return rows;
}

// Chapter 1 turns the sheet name into "Turntable_1", the name the cases expect in a report. Add
// returns a reference to the temporary Sheets, so std::move is needed to move its contents out
// instead of copying them. The row pointers in the views stay valid after the move, because the
// rows live in heap vectors held through shared_ptr.
Sheets Turntable(std::vector<int> ids, std::vector<int> weights = {}) {
    return std::move(Sheets().Add("Turntable", Sectors(std::move(ids), std::move(weights)), "OrderID", 1));
}

// Puts both lists in a single row, so a rule broken here is reported at row 0. The lists are set
// independently and may differ in length: StoreMgr({2, 8}, {1}) leaves two hours against one
// factor, which is what the ListLengthOf case needs.
Sheets StoreMgr(std::vector<int> hours, std::vector<float> factors) {
    StoreMgr_PropertyBase r;
    r.IncomeInterval = std::move(hours);
    r.RevenueMultiplier = std::move(factors);
    return std::move(Sheets().Add("StoreMgr", std::vector{r}, nullptr));
}

// The sheet is added with a null key, so the Unique rule has to find duplicates through the column
// it names. StoreKeys({"a", "b", "a"}) repeats row 0 in row 2, and the report is expected at row
// 2, the later of the two.
Sheets StoreKeys(std::vector<std::string> ids) {
    std::vector<GoogleStoreKey_PropertyBase> rows;
    for (auto& id : ids) {
        GoogleStoreKey_PropertyBase r;
        r.AndroidProductID = id;
        r.PriceTag = "0.99";
        rows.push_back(r);
    }
    return std::move(Sheets().Add("GoogleStoreKey", rows, nullptr));
}

// Only the level varies from row to row; ranking and people are fixed at 1, so a violation can
// come from playerLevel alone.
Sheets Ranking(std::vector<int> levels) {
    std::vector<PlayerRanking_PropertyBase> rows;
    for (int l : levels) rows.push_back({.playerLevel = l, .ranking = 1, .people = 1});
    return std::move(Sheets().Add("PlayerRanking", rows, nullptr));
}

// The second argument is how many prices there are, not how much they cost: FoodCourt(3, 2) gives
// three seats and a list of two prices, each 10. That leaves one seat without a price, which
// breaks ListAtLeastValue.
Sheets FoodCourt(int seats, int prices) {
    FoodCourt_PropertyBase r;
    r.RoomID = 1;
    r.MaxSitCount = seats;
    r.UnlockCost.assign(prices, BI(10));
    return std::move(Sheets().Add("FoodCourt", std::vector{r}, "RoomID", 1));
}

// Adds two sheets of one row each. The good refers to typeOfGood and the only existing type id is
// typeRow, so Goods(3, 3) resolves and Goods(3, 4) dangles. Goods(0, 4) dangles too and passes
// only under a rule with allowNone set.
Sheets Goods(int typeOfGood, int typeRow) {
    BattleGoods_PropertyBase g;
    g.ID = 1;
    g.GoodTypeID = typeOfGood;
    BattleGoodsType_PropertyBase t;
    t.ID = typeRow;
    return std::move(Sheets().Add("BattleGoods", std::vector{g}, "ID").Add("BattleGoodsType", std::vector{t}, "ID"));
}

Sheets Bosses(std::vector<int> text) {
    BossProperty_PropertyBase b;
    b.ID = 1;
    b.LanguageID = std::move(text);
    return std::move(Sheets().Add("BossProperty", std::vector{b}, "ID"));
}

// Dec holds several (group, line) pairs laid end to end: {7, 1, 7, 1} is two pairs, and {7, 1, 7}
// leaves a group without its line.
Sheets Guide(std::vector<int> dec) {
    GameGuide_PropertyBase g;
    g.ID = 1;
    g.Dec = std::move(dec);
    return std::move(Sheets().Add("GameGuide", std::vector{g}, "ID"));
}

// Skill levels with the given ids in row order; skills 1 and 2 of two levels each.
Sheets SkillLevels(std::vector<int> ids) {
    std::vector<MallSkillLevel_PropertyBase> levels;
    for (int id : ids) levels.push_back({.SkillID = id});
    std::vector<MallSkill_PropertyBase> skills(2);
    skills[0].SkillId = 1;
    // MaxTier is the run length the rule compares with: with 2 here, the levels {1, 1, 2, 2} fit,
    // and {1, 1, 2} leaves skill 2 one row short.
    skills[0].MaxTier = 2;
    skills[1].SkillId = 2;
    skills[1].MaxTier = 2;
    return std::move(Sheets().Add("MallSkillLevel", levels, "SkillID").Add("MallSkill", skills, "SkillId"));
}

// The ids are taken as given, gaps included, so Languages({1, 3}) is a sheet without id 2.
// LoadName is derived from the id ("L1", "L3") and differs between rows with different ids.
Sheets Languages(std::vector<int> ids) {
    std::vector<LanguageConfig_PropertyBase> rows;
    for (int id : ids) rows.push_back({.ID = id, .Notice = "", .LoadName = "L" + std::to_string(id), .CountryName = "", .Order = 0});
    return std::move(Sheets().Add("LanguageConfig", rows, "ID"));
}

// Ids follow the position and start at 1, so Names({"a", ""}) puts the empty badge in row 1 under
// StoreCodeID 2. The sheet belongs to chapter 2, hence the name StoreAreaBasic_2 in reports.
Sheets Names(std::vector<std::string> badges) {
    std::vector<StoreAreaBasic_PropertyBase> rows;
    for (size_t i = 0; i < badges.size(); ++i) {
        StoreAreaBasic_PropertyBase r;
        r.StoreCodeID = static_cast<int>(i) + 1;
        r.Badge = badges[i];
        rows.push_back(r);
    }
    return std::move(Sheets().Add("StoreAreaBasic", rows, "StoreCodeID", 2));
}

// One rule with a sheet that keeps it and a sheet that breaks it. The test prints the name when a
// case fails and also uses it to recognise the one case that has no good sheet.
struct Case {
    const char* name;
    TableRule rule;
    // These are builders rather than finished sheets, so the rows of a case exist only while that
    // case is being checked.
    std::function<Sheets()> good, bad;
    // Where the bad sheet is reported: sheet, row (-1: the sheet), column, message fragment.
    const char* sheet;
    int row;
    const char* column;
    const char* fragment;
};

// The table is built on the first call and shared by the tests that walk it, so callers get a
// reference that stays valid and must not expect to change it.
const std::vector<Case>& Cases() {
    // The good sheets also pin down the limits of a rule. Ascending accepts equal neighbours ({1,
    // 5, 5, 9}), InRange includes both ends (1 and 9 pass, 10 fails) and NonZero lets a negative
    // factor through, while Positive does not. In the bad sheets the row is where the check first
    // sees the trouble: {1, 3, 2} fails IdsInOrder at row 1, where 2 was due, and {1, 2, 2, 1}
    // fails RunsPerId at row 3, where id 1 starts again.
    static const std::vector<Case> cases = {
        {"RowCount", {.table = "Turntable", .kind = K::RowCount, .n = 3},
         [] { return Turntable({1, 2, 3}); }, [] { return Turntable({1, 2}); }, "Turntable_1", -1, "", "has 2 rows"},
        {"MinRows", {.table = "Turntable", .kind = K::MinRows, .n = 2},
         [] { return Turntable({1, 2, 3}); }, [] { return Turntable({1}); }, "Turntable_1", -1, "", "at least 2"},
        {"IdsInOrder", {.table = "Turntable", .kind = K::IdsInOrder, .column = "OrderID", .n = 1},
         [] { return Turntable({1, 2, 3}); }, [] { return Turntable({1, 3, 2}); }, "Turntable_1", 1, "OrderID",
         "expected 2"},
        {"Unique", {.table = "GoogleStoreKey", .kind = K::Unique, .column = "AndroidProductID"},
         [] { return StoreKeys({"a", "b"}); }, [] { return StoreKeys({"a", "b", "a"}); }, "GoogleStoreKey", 2,
         "AndroidProductID", "of row 0"},
        {"HasIds", {.table = "LanguageConfig", .kind = K::HasIds, .lo = 1, .hi = 3},
         [] { return Languages({1, 2, 3}); }, [] { return Languages({1, 3}); }, "LanguageConfig", -1, "", "id 2"},
        {"Ascending", {.table = "PlayerRanking", .kind = K::Ascending, .column = "playerLevel"},
         [] { return Ranking({1, 5, 5, 9}); }, [] { return Ranking({1, 5, 4}); }, "PlayerRanking", 2, "playerLevel",
         "must ascend"},
        {"ListAscending", {.table = "StoreMgr", .kind = K::ListAscending, .column = "IncomeInterval"},
         [] { return StoreMgr({2, 8}, {1, 1}); }, [] { return StoreMgr({8, 2}, {1, 1}); }, "StoreMgr", 0,
         "IncomeInterval", "element 1 (2) is below element 0 (8)"},
        {"ListLength", {.table = "StoreMgr", .kind = K::ListLength, .column = "IncomeInterval", .n = 2},
         [] { return StoreMgr({2, 8}, {1, 1}); }, [] { return StoreMgr({2}, {1, 1}); }, "StoreMgr", 0,
         "IncomeInterval", "expected 2"},
        {"ListMinLength", {.table = "StoreMgr", .kind = K::ListMinLength, .column = "IncomeInterval", .n = 2},
         [] { return StoreMgr({2, 8, 9}, {1, 1, 1}); }, [] { return StoreMgr({}, {}); }, "StoreMgr", 0,
         "IncomeInterval", "at least 2"},
        {"ListMaxLength", {.table = "StoreMgr", .kind = K::ListMaxLength, .column = "IncomeInterval", .n = 2},
         [] { return StoreMgr({2}, {1}); }, [] { return StoreMgr({1, 2, 3}, {1, 1, 1}); }, "StoreMgr", 0,
         "IncomeInterval", "at most 2"},
        {"ListLengthOf",
         {.table = "StoreMgr", .kind = K::ListLengthOf, .column = "RevenueMultiplier", .other = "IncomeInterval"},
         [] { return StoreMgr({2, 8}, {1, 2}); }, [] { return StoreMgr({2, 8}, {1}); }, "StoreMgr", 0,
         "RevenueMultiplier", "as many as IncomeInterval"},
        {"ListAtLeastValue",
         {.table = "FoodCourt", .kind = K::ListAtLeastValue, .column = "UnlockCost", .other = "MaxSitCount"},
         [] { return FoodCourt(3, 3); }, [] { return FoodCourt(3, 2); }, "FoodCourt_1", 0, "UnlockCost",
         "MaxSitCount = 3"},
        {"NonZero", {.table = "StoreMgr", .kind = K::NonZero, .column = "RevenueMultiplier"},
         [] { return StoreMgr({1, 2}, {-1, 2}); }, [] { return StoreMgr({1, 2}, {1, 0}); }, "StoreMgr", 0,
         "RevenueMultiplier", "element 1 is 0"},
        {"Positive", {.table = "StoreMgr", .kind = K::Positive, .column = "RevenueMultiplier"},
         [] { return StoreMgr({1}, {0.5f}); }, [] { return StoreMgr({1}, {-0.5f}); }, "StoreMgr", 0,
         "RevenueMultiplier", "must be above 0"},
        {"AtLeast", {.table = "FoodCourt", .kind = K::AtLeast, .column = "MaxSitCount", .n = 4},
         [] { return FoodCourt(4, 4); }, [] { return FoodCourt(3, 4); }, "FoodCourt_1", 0, "MaxSitCount",
         "at least 4"},
        {"InRange", {.table = "PlayerRanking", .kind = K::InRange, .column = "playerLevel", .lo = 1, .hi = 9},
         [] { return Ranking({1, 9}); }, [] { return Ranking({1, 10}); }, "PlayerRanking", 1, "playerLevel",
         "allowed 1 to 9"},
        {"NotEmpty", {.table = "StoreAreaBasic", .kind = K::NotEmpty, .column = "Badge"},
         [] { return Names({"a", "b"}); }, [] { return Names({"a", ""}); }, "StoreAreaBasic_2", 1, "Badge", "is empty"},
        {"RefId", {.table = "BattleGoods", .kind = K::RefId, .column = "GoodTypeID", .other = "BattleGoodsType"},
         [] { return Goods(3, 3); }, [] { return Goods(3, 4); }, "BattleGoods", 0, "GoodTypeID",
         "3 is not an id of BattleGoodsType"},
        {"RefIdNone",
         {.table = "BattleGoods", .kind = K::RefId, .column = "GoodTypeID", .other = "BattleGoodsType", .allowNone = true},
         [] { return Goods(0, 4); }, [] { return Goods(2, 4); }, "BattleGoods", 0, "GoodTypeID", "2 is not an id"},
        {"TextRef", {.table = "BossProperty", .kind = K::TextRef, .column = "LanguageID"},
         [] { return Bosses({7, 1}); }, [] { return Bosses({7, 2}); }, "BossProperty", 0, "LanguageID",
         "text (7, 2) is missing from Second"},
        {"TextRefEmpty", {.table = "BossProperty", .kind = K::TextRef, .column = "LanguageID"},
         [] { return Bosses({9, 2}); }, [] { return Bosses({9, 1}); }, "BossProperty", 0, "LanguageID",
         "text (9, 1) is empty in First"},
        {"TextRefShape", {.table = "BossProperty", .kind = K::TextRef, .column = "LanguageID"},
         [] { return Bosses({7, 1}); }, [] { return Bosses({7}); }, "BossProperty", 0, "LanguageID",
         "a text is a (group, line) pair"},
        {"TextArguments", {.table = "BossProperty", .kind = K::TextRef, .column = "LanguageID", .args = 1},
         [] { return Bosses({7, 1}); }, [] { return Bosses({7, 2}); }, "BossProperty", 0, "LanguageID",
         "text (7, 2) of First uses {1}; the game passes 1 argument"},
        {"TextNoArguments", {.table = "BossProperty", .kind = K::TextRef, .column = "LanguageID", .args = 0},
         [] { return Bosses({8, 1}); }, [] { return Bosses({7, 1}); }, "BossProperty", 0, "LanguageID",
         "uses {0}; the game passes no arguments"},
        {"TextRefPairs", {.table = "GameGuide", .kind = K::TextRefPairs, .column = "Dec"},
         [] { return Guide({7, 1, 7, 1}); }, [] { return Guide({7, 1, 7}); }, "GameGuide", 0, "Dec", "whole pairs"},
        {"RunsTooShort",
         {.table = "MallSkillLevel", .kind = K::RunsPerId, .other = "MallSkill", .otherColumn = "MaxTier"},
         [] { return SkillLevels({1, 1, 2, 2}); }, [] { return SkillLevels({1, 1, 2}); }, "MallSkillLevel", 2,
         "SkillID", "id 2 has 1 consecutive rows; needs 2 (MaxTier of MallSkill)"},
        {"RunsSplit",
         {.table = "MallSkillLevel", .kind = K::RunsPerId, .other = "MallSkill", .otherColumn = "MaxTier"},
         [] { return SkillLevels({1, 1, 2, 2}); }, [] { return SkillLevels({1, 2, 2, 1}); }, "MallSkillLevel", 3,
         "SkillID", "second run"},
        {"RunsMissing", {.table = "MallSkillLevel", .kind = K::RunsPerId, .n = 2, .lo = 1, .hi = 2},
         [] { return SkillLevels({1, 1, 2, 2}); }, [] { return SkillLevels({1, 1}); }, "MallSkillLevel", -1, "",
         "no rows for id 2"},
        {"WeightSum", {.table = "Turntable", .kind = K::WeightSum, .column = "PrizeWeight"},
         [] { return Turntable({1, 2}, {0, 1}); }, [] { return Turntable({1, 2}, {0, 0}); }, "Turntable_1", -1, "",
         "positive sum"},
        {"UnknownColumn", {.table = "Turntable", .kind = K::NotEmpty, .column = "NoSuchColumn"},
         [] { return Turntable({1}); }, [] { return Turntable({1}); }, "Turntable_1", -1, "", "which the table lacks"},
    };
    return cases;
}

// The gaps between the two files are deliberate, and the text cases depend on them. Lines count
// from 1, so (7, 2) is "{0} of {1}" in First and does not exist in Second, and (9, 1) is present
// but empty while (9, 2) is filled.
LanguageFiles TwoLanguages() {
    LanguageFiles files;
    // The doubled braces of group 8 are literal text: (8, 1) passes a rule that allows no
    // arguments, whereas (7, 1) with its {0} fails it. With one argument allowed, (7, 1) passes
    // and (7, 2) fails because it also uses {1}.
    LanguageFiles::File first{"First", 1, {{7, {"{0} coins", "{0} of {1}"}}, {8, {"plain {{0}}"}}, {9, {"", "kept"}}}};
    LanguageFiles::File second{"Second", 2, {{7, {"{0} pièces"}}, {8, {"simple"}}, {9, {"", "gardé"}}}};
    files.Add(first);
    files.Add(second);
    return files;
}

TEST(RuleEngine, EachKindReportsWhereTheRuleBreaks) {
    const LanguageFiles languages = TwoLanguages();
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The bad sheet is a temporary that lives until the end of this statement, which keeps the
        // rows in memory while Apply reads them through the views.
        auto bad = Apply(c.rule, c.bad(), languages);
        // One matching violation is enough here, since a bad sheet may break the rule in more than
        // one place: text (7, 2) is missing from Second and also uses {1} in First. The good sheet
        // below is held to a stricter standard and must give no violation at all.
        EXPECT_TRUE(Has(bad, c.sheet, c.row, c.column, c.fragment)) << FormatViolations(bad);
        // Wrapping the name in std::string compares the characters; == on two plain char pointers
        // would compare addresses.
        if (std::string(c.name) == "UnknownColumn") continue;  // a broken rule has no good sheet
        auto good = Apply(c.rule, c.good(), languages);
        EXPECT_TRUE(good.empty()) << FormatViolations(good);
    }
}

TEST(RuleEngine, EveryKindHasACase) {
    // A kind added to the engine without a case here would go untested.
    std::set<RuleKind> seen;
    // Kinds covered by several cases count once in the set: TextRef has five cases and RunsPerId
    // three.
    for (const Case& c : Cases()) seen.insert(c.rule.kind);
    // The expected count holds as long as WeightSum is the last enumerator and the values run from
    // 0 without gaps, so a new kind belongs before WeightSum, or this line has to name the new
    // last one.
    EXPECT_EQ(seen.size(), static_cast<size_t>(RuleKind::WeightSum) + 1);
}

TEST(RuleEngine, PerChapterRuleChecksBothSheets) {
    Sheets s;
    // Both sheets belong to the same table and differ only in chapter: chapter 1 has the two rows
    // the rule asks for, chapter 2 has one.
    s.Add("Turntable", Sectors({1, 2}), "OrderID", 1).Add("Turntable", Sectors({1}), "OrderID", 2);
    auto out = Apply({.table = "Turntable", .kind = K::RowCount, .n = 2}, s);
    // Exactly one violation shows that the sheet of chapter 1 was accepted. The assertion stops
    // the test on failure because the next line reads out[0].
    ASSERT_EQ(out.size(), 1u) << FormatViolations(out);
    EXPECT_EQ(out[0].sheet, "Turntable_2");
}

TEST(RuleEngine, ReferenceFromSingleSheetUsesTheRulesChapter) {
    // Worker.roomId2 names a room of chapter 2's sheet, which has rooms 1 and 2 only.
    std::vector<Worker_PropertyBase> staff(1);
    staff[0].ID = 1;
    staff[0].roomId2 = 3;
    // Names numbers its rows from 1 and files them under chapter 2, so this makes StoreAreaBasic_2
    // with ids 1 and 2.
    Sheets s = Names({"a", "b"});
    s.Add("Worker", staff, "ID");
    // Worker is added without a chapter, so its own sheet cannot tell which room sheet is meant;
    // the chapter in the rule selects StoreAreaBasic_2. Room 3 is not there, and the report
    // carries the full name of the sheet that was searched.
    auto out = Apply({.table = "Worker", .kind = K::RefId, .column = "roomId2", .other = "StoreAreaBasic", .chapter = 2}, s);
    EXPECT_TRUE(Has(out, "Worker", 0, "roomId2", "3 is not an id of StoreAreaBasic_2")) << FormatViolations(out);
}

TEST(RuleEngine, RuleOnAMissingTableIsReported) {
    // The sheets hold a Turntable but no Box. The rule must not pass just because there are no
    // rows to look at, and with no sheet to name, the report uses the table name with row -1 and
    // an empty column.
    auto out = Apply({.table = "Box", .kind = K::MinRows, .n = 1}, Turntable({1}));
    EXPECT_TRUE(Has(out, "Box", -1, "", "not loaded"));
}

TEST(Violations, FormatNamesSheetRowAndColumn) {
    // The row index appears in brackets and the column after a dot. With row -1 and no column, as
    // in the second check, both parts vanish and only the sheet name is left before the colon.
    EXPECT_EQ(FormatViolation({"Quest_1", 3, "CategoryID", "is 0"}), "Quest_1[3].CategoryID: is 0");
    EXPECT_EQ(FormatViolation({"Quest_1", -1, "", "has 0 rows"}), "Quest_1: has 0 rows");
}

}  // namespace

namespace {

TEST(SheetViews, EveryTableFamilyHasAView) {
    // A family added to the schema without a view would be skipped by every check.
    std::set<std::string> views, families;
    for (const auto& n : SheetViewTableNames()) views.insert(n);
    for (const auto& f : TableRegistry::Families()) families.insert(f.name);
    // Comparing sets ignores order and works in both directions: a family without a view fails,
    // and so does a view whose name matches no family.
    EXPECT_EQ(views, families);
}

}  // namespace
