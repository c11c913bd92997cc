// The rules that span columns or tables: each breaks on a small sheet and names its place.
#include "tests/tables/validate/ValidatorTestEnv.h"

namespace {

using namespace validate_test;

// Builds a room row for the rules below. `promote` is a flat list of (level, role) pairs: {3,
// 1001} is role 1001 at level 3, and {0} promotes nobody.
StoreAreaBasic_PropertyBase Room(int id, std::vector<int> promote) {
    StoreAreaBasic_PropertyBase r;
    r.StoreCodeID = id;
    r.RolePromoteID = std::move(promote);
    r.SeatAdjustLv = {1, 2};
    return r;
}

TEST(IrregularRules, PromotedRolesComeInPairsAndExist) {
    std::vector<PictorialBook_PropertyBase> cards(1);
    cards[0].ID = 1001;
    std::vector<Customer_PropertyBase> roles(1);
    roles[0].ID = 1001;
    Sheets s;
    // Rows are counted from 0 in the checks, so room 1 is row 0. Room 2 has three values and so
    // half a pair; room 4 names role 1009, which neither of the other two sheets holds.
    s.Add("StoreAreaBasic", std::vector{Room(1, {3, 1001}), Room(2, {3, 1001, 5}), Room(3, {0}), Room(4, {2, 1009})},
          "StoreCodeID", 1)
        .Add("PictorialBook", cards, "ID", 1)
        .Add("Customer", roles, "ID", 1);
    // Runs the rules over the sheets added to `s`. The last argument of Add is the chapter and
    // becomes the suffix in the reported name, as in StoreAreaBasic_1; without it the name stays
    // bare.
    auto out = Irregular(s);
    EXPECT_FALSE(Has(out, "StoreAreaBasic_1", 0, "RolePromoteID", ""));
    EXPECT_TRUE(Has(out, "StoreAreaBasic_1", 1, "RolePromoteID", "(level, role) pairs")) << FormatViolations(out);
    EXPECT_FALSE(Has(out, "StoreAreaBasic_1", 2, "RolePromoteID", ""));  // roles switched off
    // A promoted role needs both a card and a customer row, so the one unknown id gives two
    // reports at the same place.
    EXPECT_TRUE(Has(out, "StoreAreaBasic_1", 3, "RolePromoteID", "role 1009 is not a card id of PictorialBook_1"));
    EXPECT_TRUE(Has(out, "StoreAreaBasic_1", 3, "RolePromoteID", "role 1009 is not a role id of Customer_1"));
}

TEST(IrregularRules, EveryRoomHasItsFirstCashier) {
    std::vector<CashierLevel_PropertyBase> cashiers(1);
    cashiers[0].id = 1;  // room 1's cashier; room 2 needs id 3
    Sheets s;
    s.Add("StoreAreaBasic", std::vector{Room(1, {0}), Room(2, {0})}, "StoreCodeID", 2)
        .Add("CashierLevel", cashiers, "id", 2);
    // Row -1 stands for the sheet as a whole: a row that does not exist has no index to report.
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "CashierLevel_2", -1, "", "no row for cashier 3 (room 2")) << FormatViolations(out);
    // The blank after the 1 matters: without it the text would also match cashiers 10 to 19.
    EXPECT_FALSE(Has(out, "CashierLevel_2", -1, "", "cashier 1 "));
}

TEST(IrregularRules, QuestConditionsFitTheirCategory) {
    // `keys` says what a quest is about and `values` how much is needed; which of the two must be
    // filled depends on the category.
    auto quest = [](int id, int category, std::vector<int> keys, std::vector<int64_t> values) {
        Quest_PropertyBase q;
        q.MissionID = id;
        q.CategoryID = category;
        q.ConditionKey = std::move(keys);
        q.ConditionValue = std::move(values);
        return q;
    };
    Sheets s;
    // Quest 1 is sound. The others break one rule each: category 9 is not known, category 2 comes
    // without the value it reads, and category 1 names room 12 where only rooms 1 and 2 exist.
    s.Add("Quest",
          std::vector{quest(1, 2, {1}, {5}), quest(2, 9, {}, {}), quest(3, 2, {1}, {}), quest(4, 1, {12}, {})}, "MissionID", 1)
        .Add("StoreAreaBasic", std::vector{Room(1, {0}), Room(2, {0})}, "StoreCodeID", 1);
    auto out = Irregular(s);
    for (const char* column : {"CategoryID", "ConditionKey", "ConditionValue"})
        EXPECT_FALSE(Has(out, "Quest_1", 0, column, "")) << FormatViolations(out);
    EXPECT_TRUE(Has(out, "Quest_1", 1, "CategoryID", "never completes"));
    EXPECT_TRUE(Has(out, "Quest_1", 2, "ConditionValue", "category 2 reads 1"));
    EXPECT_TRUE(Has(out, "Quest_1", 3, "ConditionKey", "room 12 is not a room of StoreAreaBasic_1"));
}

TEST(IrregularRules, RankingRewardTiersCoverEveryPlace) {
    // `floos` holds one place, {1}, or the first and last place of a range, {2, 10}.
    auto tier = [](int id, std::vector<int> floors) {
        Tower_RankingAward_PropertyBase t;
        t.ID = id;
        t.floos = std::move(floors);
        return t;
    };
    Sheets gap;
    // The second tier ends at place 10, so the third must begin at 11. Starting at 12 leaves place
    // 11 without a reward, and the report lands on the tier after the gap.
    gap.Add("Tower_RankingAward", std::vector{tier(1, {1}), tier(2, {2, 10}), tier(3, {12, 500})}, "ID");
    auto out = Irregular(gap);
    EXPECT_TRUE(Has(out, "Tower_RankingAward", 2, "floos", "expected 11")) << FormatViolations(out);

    Sheets whole;
    whole.Add("Tower_RankingAward", std::vector{tier(1, {1}), tier(2, {2, 10}), tier(3, {11, 500})}, "ID");
    // The whole result is empty although just one sheet was added, so rules about tables that are
    // not in the set stay quiet.
    EXPECT_TRUE(Irregular(whole).empty()) << FormatViolations(Irregular(whole));
}

TEST(IrregularRules, LanguageListFallsBackToEnglish) {
    // `order` is the place in the language list, with 0 for a language that is not offered.
    // Designated initializers have to follow the order in which the fields are declared.
    auto lang = [](int id, int order, std::string load) {
        return LanguageConfig_PropertyBase{.ID = id, .Notice = "", .LoadName = std::move(load), .CountryName = "x", .Order = order};
    };
    Sheets s;
    // Row 0 should be language 1 but is 2. Row 1 is language 1 but is not offered. Row 2 takes
    // place 1 a second time and names no file.
    s.Add("LanguageConfig", std::vector{lang(2, 1, "B"), lang(1, 0, "A"), lang(3, 1, ""), lang(4, 0, "")}, "ID");
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "LanguageConfig", 0, "ID", "must be language 1")) << FormatViolations(out);
    EXPECT_TRUE(Has(out, "LanguageConfig", 1, "Order", "must be offered"));
    EXPECT_TRUE(Has(out, "LanguageConfig", 2, "Order", "repeats place 1"));
    EXPECT_TRUE(Has(out, "LanguageConfig", 2, "LoadName", "is empty"));
    EXPECT_FALSE(Has(out, "LanguageConfig", 3, "LoadName", ""));  // not offered: no file needed
}

TEST(IrregularRules, StaffLevelsAndPricesCoverTheTopLevel) {
    // The top level of a member is maxLevel times advNeedLv: 3 x 2 = 6 for the first and 2 x 2 = 4
    // for the second, so the price table needs 6 rows.
    std::vector<Worker_PropertyBase> staff(2);
    staff[0].ID = 1;
    staff[0].maxLevel = 3;
    staff[0].advNeedLv = 2;
    staff[1].ID = 2;
    staff[1].maxLevel = 2;
    staff[1].advNeedLv = 2;
    std::vector<WorkerUpLv_PropertyBase> costs(5);
    // Each row holds one price per staff member, two here. The last row then loses its second
    // price, so it breaks a different rule from the one about the number of rows.
    for (auto& c : costs) c.upBaseCount = {engine::BigInteger(1), engine::BigInteger(2)};
    costs[4].upBaseCount.pop_back();
    Sheets s;
    // WorkerUpLv has no key column, which nullptr says.
    s.Add("Worker", staff, "ID").Add("WorkerUpLv", costs, nullptr);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "WorkerUpLv", -1, "", "has 5 rows; the highest staff level is 6")) << FormatViolations(out);
    EXPECT_TRUE(Has(out, "WorkerUpLv", 4, "upBaseCount", "up to 2"));
}

TEST(IrregularRules, RewardKindsAreKnown) {
    std::vector<Turntable_PropertyBase> sectors(3);
    sectors[0].AwardType = 1;
    sectors[1].AwardType = -1;  // shown, not drawn
    sectors[2].AwardType = 4;
    std::vector<Choice3Pack_PropertyBase> wishes(2);
    wishes[0].RewardConfig = {2, 50};
    // Breaks two rules in one cell: 7 is not a known gift kind, and the amount 0 gives nothing.
    // Both reports name the same row and column.
    wishes[1].RewardConfig = {7, 0};
    wishes[1].PrerequisiteChapter = 2;
    wishes[1].WeightValue = 5;  // chapter 1 cannot draw it: its own rows weigh 0
    Sheets s;
    s.Add("Turntable", sectors, "OrderID", 1).Add("Choice3Pack", wishes, "WishID", 1);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "Turntable_1", 2, "AwardType", "is 4")) << FormatViolations(out);
    EXPECT_FALSE(Has(out, "Turntable_1", 1, "AwardType", ""));
    EXPECT_TRUE(Has(out, "Choice3Pack_1", 1, "RewardConfig", "gift kind"));
    EXPECT_TRUE(Has(out, "Choice3Pack_1", 1, "RewardConfig", "must be above 0"));
    EXPECT_FALSE(Has(out, "Choice3Pack_1", 0, "RewardConfig", ""));
    // Adding up the weights of all rows would give 5 and hide this. Just the rows that chapter 1
    // can draw count, and those add up to 0, so no draw could be made.
    EXPECT_TRUE(Has(out, "Choice3Pack_1", -1, "WeightValue", "chapter 1 can draw weigh 0"));
}

TEST(IrregularRules, TutorialScriptsHoldTheirLines) {
    std::vector<GameGuide_PropertyBase> guide(14);
    // How many texts each of the 14 tutorial rows has to hold; 0 is a valid number, as rows 1 and
    // 6 show.
    const int lines[14] = {5, 0, 1, 5, 2, 1, 0, 2, 3, 1, 1, 1, 2, 3};
    for (int r = 0; r < 14; ++r) {
        guide[r].ID = r + 1;
        for (int i = 0; i < lines[r]; ++i) {
            // A text takes two numbers in Dec but one entry in role, so a row with 5 texts has 10
            // numbers and 5 roles.
            guide[r].Dec.insert(guide[r].Dec.end(), {104, i + 1});
            guide[r].role.push_back(1);
        }
    }
    guide[3].Dec.resize(8);  // four texts where the script shows five
    // This row keeps its 3 texts but has 2 roles left.
    guide[8].role.pop_back();
    Sheets s;
    s.Add("GameGuide", guide, "ID");
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "GameGuide", 3, "Dec", "holds 4 texts; the tutorial shows 5")) << FormatViolations(out);
    EXPECT_TRUE(Has(out, "GameGuide", 8, "role", "needs one per text"));
    // The exact count proves that the twelve untouched rows pass, and that row 3, now with 5 roles
    // for 4 texts, is reported once and not a second time for its roles.
    EXPECT_EQ(out.size(), 2u) << FormatViolations(out);
}

}  // namespace

namespace {

using namespace validate_test;

TEST(IrregularRules, StrongestMonsterTierCoversTheStrongestStaff) {
    // One manager, 2 stages of 2 levels: 10 + 5 (level 2) + 7 + 7 (levels 3, 4) = 29, times the
    // top stage's factor 2: a staff value of 58.
    std::vector<Worker_PropertyBase> staff(1);
    staff[0].ID = 1;
    staff[0].maxLevel = 2;
    staff[0].advNeedLv = 2;
    staff[0].valueBase = {10, 0, 0, 0};
    std::vector<WorkerLevel_PropertyBase> stages(2);
    for (auto& s : stages) s.id = 1;
    stages[0].value = {5, 0, 0, 0};
    stages[0].valueFac = {1, 1, 1, 1};
    stages[1].value = {7, 0, 0, 0};
    // The top stage's factor multiplies the whole sum, 29 x 2 = 58. Applying each stage's factor
    // to its own levels would give 15 x 1 + 14 x 2 = 43.
    stages[1].valueFac = {2, 1, 1, 1};
    auto monsters = [&](int top) {
        std::vector<SuperCustomer6_PropertyBase> tiers(2);
        // A first tier at 0 satisfies the rule tested in FallbackMonsterSuitsAnyStaffValue;
        // without it the run with 58 could not come out empty.
        tiers[0].MinCombatReq = 0;
        tiers[1].MinCombatReq = top;
        for (auto& t : tiers) t.FloatUpperBound = 1;
        tiers[0].ChallengeID = 1;
        tiers[1].ChallengeID = 2;
        Sheets s;
        s.Add("Worker", staff, "ID").Add("WorkerLevel", stages, "id").Add("SuperCustomer6", tiers, "ChallengeID", 2);
        return Irregular(s);
    };
    auto low = monsters(57);
    EXPECT_TRUE(Has(low, "SuperCustomer6_2", -1, "MinCombatReq", "highest tier is 57, below the highest staff value the player can reach (58)"))
        << FormatViolations(low);
    // A highest tier equal to the highest staff value is enough; 57 and 58 stand on the two sides
    // of that limit.
    EXPECT_TRUE(monsters(58).empty()) << FormatViolations(monsters(58));
}

TEST(IrregularRules, FallbackMonsterSuitsAnyStaffValue) {
    std::vector<SuperCustomer6_PropertyBase> tiers(2);
    // With the lowest tier at 10, a staff value of 5 would find no tier at or below it.
    tiers[0].MinCombatReq = 10;
    tiers[1].MinCombatReq = 20;
    for (auto& t : tiers) t.FloatUpperBound = 1;
    tiers[0].ChallengeID = 1;
    tiers[1].ChallengeID = 2;
    Sheets s;
    s.Add("SuperCustomer6", tiers, "ChallengeID", 1);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "SuperCustomer6_1", 0, "MinCombatReq", "first tier at or below any staff value")) << FormatViolations(out);
    tiers[0].MinCombatReq = 0;
    // Uses a new set for the changed rows, so that the sheet with the tier at 10 plays no part in
    // the second run.
    Sheets fixed;
    fixed.Add("SuperCustomer6", tiers, "ChallengeID", 1);
    EXPECT_TRUE(Irregular(fixed).empty()) << FormatViolations(Irregular(fixed));
}

}  // namespace

namespace {

using namespace validate_test;

TEST(IrregularRules, LaterChaptersNeedAStarRequirement) {
    std::vector<ChapterMap_PropertyBase> map(3);
    for (int r = 0; r < 3; ++r) map[r].ChapterID = r + 1;
    map[1].ChapterStarRequire = 150;  // chapter 1's requirement (row 0) may stay 0; chapter 3's may not
    Sheets s;
    s.Add("ChapterMap", map, "ChapterID");
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "ChapterMap", 2, "ChapterStarRequire", "divides by it")) << FormatViolations(out);
    // One report in all: row 0 passes with its 0, and row 1 with its 150.
    EXPECT_EQ(out.size(), 1u) << FormatViolations(out);
}

TEST(IrregularRules, FoodCourtSeatsStayWithinTheCleanersReach) {
    // Chapter 1's cleaners reach 16 tables and chapter 2's 18: 8 and 9 seat pairs.
    auto court = [](int pairs) {
        std::vector<FoodCourt_PropertyBase> f(1);
        f[0].MaxSitCount = pairs;
        return f;
    };
    Sheets s;
    // The same 9 pairs go into both chapters. They make 18 tables, which is over chapter 1's 16
    // and exactly at chapter 2's limit, so the limit itself is allowed.
    s.Add("FoodCourt", court(9), "ID", 1).Add("FoodCourt", court(9), "ID", 2);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "FoodCourt_1", 0, "MaxSitCount", "at most 8 seat pairs")) << FormatViolations(out);
    EXPECT_FALSE(Has(out, "FoodCourt_2", 0, "MaxSitCount", ""));
}

TEST(IrregularRules, ShownSpeedBonusIsTheWalkedOne) {
    std::vector<ToiletsSalesLevel_PropertyBase> levels(2);
    // Element 0 is the bonus used for walking and element 1 the one shown to the player. They
    // agree here, differ in the next row, and differ in the food court as well.
    levels[0].addMoveSpeed = {5, 5};
    levels[1].addMoveSpeed = {5, 10};
    std::vector<FoodCourtSalesLevel_PropertyBase> court(1);
    court[0].addMoveSpeed = {2.5f, 0};
    Sheets s;
    s.Add("ToiletsSalesLevel", levels, "id", 2).Add("FoodCourtSalesLevel", court, "id", 1);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "ToiletsSalesLevel_2", 1, "addMoveSpeed", "element 1 (10, the speed bonus shown) differs from element 0 (5"))
        << FormatViolations(out);
    EXPECT_TRUE(Has(out, "FoodCourtSalesLevel_1", 0, "addMoveSpeed", "element 0 (2.5"));
    // Two reports in all, so the row with {5, 5} passes and the rule covers both tables.
    EXPECT_EQ(out.size(), 2u) << FormatViolations(out);
}

}  // namespace

namespace {

using namespace validate_test;

TEST(IrregularRules, MonsterCardsAreCustomerRoles) {
    std::vector<PictorialBook_PropertyBase> cards(3);
    cards[0].ID = 1001;
    cards[1].ID = 1012;  // never dresses a monster
    cards[2].ID = 1016;
    // Neither 1012 nor 1016 has a customer row, yet just 1016 is reported: a card needs a role
    // only if it can dress a monster.
    std::vector<Customer_PropertyBase> roles(1);
    roles[0].ID = 1001;
    Sheets s;
    s.Add("PictorialBook", cards, "ID", 1).Add("Customer", roles, "ID", 1);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "PictorialBook_1", 2, "ID", "card 1016 can dress a monster")) << FormatViolations(out);
    EXPECT_FALSE(Has(out, "PictorialBook_1", 1, "ID", ""));
    EXPECT_FALSE(Has(out, "PictorialBook_1", 0, "ID", ""));
}

TEST(IrregularRules, LastCardMilestoneIsTheWholeCollection) {
    std::vector<PictorialBook_PropertyBase> cards(3);
    // Gives the ids 2001, 2002 and 2003, so the whole collection of chapter 2 is 3 cards.
    for (int r = 0; r < 3; ++r) cards[r].ID = 2001 + r;
    auto milestones = [&](int last) {
        std::vector<VIPCustomer_PropertyBase> vip(1);
        // The last entry alone varies. The repeated 2 before it is accepted, as the run with 3
        // shows.
        vip[0].collectPrognum = {1, 2, 2, last};
        Sheets s;
        s.Add("PictorialBook", cards, "ID", 2).Add("VIPCustomer", vip, nullptr, 2);
        return Irregular(s);
    };
    // With 3 cards in the book a milestone of 4 could never be reached; 3 is the one value that
    // fits.
    auto out = milestones(4);
    EXPECT_TRUE(Has(out, "VIPCustomer_2", 0, "collectPrognum", "the 3 cards of PictorialBook_2")) << FormatViolations(out);
    EXPECT_FALSE(Has(milestones(3), "VIPCustomer_2", 0, "collectPrognum", ""));
}

}  // namespace

namespace {

using namespace validate_test;

// A lookup by id answers with the first row of that id: a second one is refused. Tables keyed
// by id and level repeat ids on purpose.
TEST(IrregularRules, IdsAreUniqueExceptByIdAndLevel) {
    std::vector<PictorialBook_PropertyBase> cards(3);
    cards[0].ID = 1001;
    cards[1].ID = 1002;
    // Repeats the id of row 0. The report names this later row, since lookups return the first one
    // and would never reach this one.
    cards[2].ID = 1001;
    std::vector<CashierLevel_PropertyBase> cashiers(2);
    cashiers[0].id = 1;
    cashiers[1].id = 1;  // levels 1 and 2 of cashier 1
    Sheets s;
    s.Add("PictorialBook", cards, "ID", 1).Add("CashierLevel", cashiers, "id", 1);
    auto out = Irregular(s);
    EXPECT_TRUE(Has(out, "PictorialBook_1", 2, "ID", "id 1001 is used by an earlier row")) << FormatViolations(out);
    EXPECT_FALSE(Has(out, "PictorialBook_1", 1, "ID", ""));
    // Looks for the text "earlier row" in particular, so other reports about this sheet would not
    // disturb the check.
    EXPECT_FALSE(Has(out, "CashierLevel_1", 1, "id", "earlier row")) << FormatViolations(out);
}

}  // namespace
