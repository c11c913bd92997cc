// The schema and the generated classes against the published counts of the table set.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "tables/AllTables.h"
#include "tables/TableRegistry.h"

namespace {

// Reads the schema from the source tree. A file that is absent or malformed makes parse throw,
// which gtest reports as a failure of the calling test.
nlohmann::json LoadSchema() {
    std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/tables/schema.json");
    return nlohmann::json::parse(in);
}

TEST(TableSchema, CountsOfTablesColumnsAndFlags) {
    auto schema = LoadSchema();
    // A reference into `schema`, which therefore has to stay a named local for the whole test.
    const auto& tables = schema["tables"];
    EXPECT_EQ(tables.size(), 74u);
    std::map<std::string, int> byType;
    int columns = 0, perChapter = 0, idAndLevel = 0, noKey = 0;
    for (const auto& t : tables) {
        for (const auto& c : t["columns"]) {
            ++byType[c["type"].get<std::string>()];
            ++columns;
        }
        // Each bool adds 0 or 1, so these three end as numbers of tables, not of columns.
        perChapter += t["perChapter"].get<bool>();
        idAndLevel += t["idAndLevel"].get<bool>();
        // A null key marks a table without lookup by id, such as CustomerFlow in AccessorShapes
        // below.
        noKey += t["key"].is_null();
        if (!t["key"].is_null()) {
            // The key is the first column, an int.
            EXPECT_EQ(t["columns"][0]["name"], t["key"]) << t["name"];
            EXPECT_EQ(t["columns"][0]["type"], "int") << t["name"];
        }
    }
    EXPECT_EQ(columns, 587);
    // The eight counts add up to the 587 columns above. A new or retyped column has to be entered
    // here, and a new one in the total as well.
    EXPECT_EQ(byType, (std::map<std::string, int>{{"int", 285},
                                                  {"float", 55},
                                                  {"string", 86},
                                                  {"big integer", 46},
                                                  {"int list", 82},
                                                  {"float list", 12},
                                                  {"long list", 1},
                                                  {"big integer list", 20}}));
    EXPECT_EQ(perChapter, 45);
    EXPECT_EQ(idAndLevel, 12);
    EXPECT_EQ(noKey, 11);

    // The constants are one object and not a table, so their types are counted apart: 53 + 30 + 7
    // + 5 = 95.
    std::map<std::string, int> constTypes;
    for (const auto& p : schema["constants"]["properties"]) ++constTypes[p["type"].get<std::string>()];
    EXPECT_EQ(schema["constants"]["properties"].size(), 95u);
    EXPECT_EQ(constTypes, (std::map<std::string, int>{{"int", 53}, {"float", 30}, {"int list", 7}, {"float list", 5}}));
}

// The generated families carry the schema's columns, in order, with the schema's types.
TEST(TableSchema, GeneratedFamiliesMatchTheSchema) {
    auto schema = LoadSchema();
    const auto& families = TableRegistry::Families();
    // Has to be an ASSERT: the loop uses one index for both lists, and with unequal sizes it would
    // read past the shorter one. Pairing by index also means that the families must stand in the
    // schema's order.
    ASSERT_EQ(families.size(), schema["tables"].size());
    for (size_t i = 0; i < families.size(); ++i) {
        const auto& t = schema["tables"][i];
        const auto& f = families[i];
        SCOPED_TRACE(f.name);
        EXPECT_EQ(t["name"], f.name);
        EXPECT_EQ(t["key"].is_null(), f.key == nullptr);
        // The guard keeps a null pointer from being compared as a C string; that both sides lack a
        // key is settled by the line before.
        if (f.key) {
            EXPECT_EQ(t["key"], f.key);
        }
        EXPECT_EQ(t["perChapter"], f.perChapter);
        EXPECT_EQ(t["idAndLevel"], f.idAndLevel);
        const auto& cols = f.layout().columns;
        ASSERT_EQ(cols.size(), t["columns"].size());
        // Equal offsets collapse in the set. Offsets 0, 4, 4 would leave 2 entries for 3 columns,
        // which reveals a column bound to another one's field even when the names and types all
        // match.
        std::set<std::ptrdiff_t> offsets;
        for (size_t c = 0; c < cols.size(); ++c) {
            EXPECT_EQ(t["columns"][c]["name"], std::string(cols[c].name));
            EXPECT_EQ(t["columns"][c]["type"], ColumnTypeName(cols[c].type));
            offsets.insert(cols[c].offset);
        }
        EXPECT_EQ(offsets.size(), cols.size()) << "two columns share a field";
    }
    // For the constants the names and their order are compared here, not the types.
    const auto& consts = TableRegistry::ConstantsLayout().columns;
    ASSERT_EQ(consts.size(), 95u);
    for (size_t c = 0; c < consts.size(); ++c)
        EXPECT_EQ(schema["constants"]["properties"][c]["name"], std::string(consts[c].name));
    // The 45 per-chapter tables have two sheets each and the other 29 have one: 90 + 29 = 119.
    EXPECT_EQ(TableRegistry::SheetNames().size(), 119u);  // with "AppConst": the 120 sheet texts
}

// Compile-time shape of a few families: the accessors that exist only with a key or a level run.
template <class G> concept HasById = requires { G::GetDataByID(1); };
// A call that does not compile makes the concept false instead of stopping the build, so the
// absence of an accessor can be tested as well as its presence.
template <class G> concept HasBySameId = requires { G::GetDataBySameID(1, 0); };
// Takes an object because the column lists are called on an instance, unlike the lookups above.
template <class G> concept HasRewardNumList = requires(G g) { g.GetRewardNumProptyList(); };

TEST(TableSchema, AccessorShapes) {
    // These are checked while compiling: a wrong shape breaks the build of this test, and nothing
    // is left to check when it runs.
    static_assert(HasById<MallSkill_DataGetter> && !HasBySameId<MallSkill_DataGetter>);
    static_assert(HasById<MallSkillLevel_DataGetter> && HasBySameId<MallSkillLevel_DataGetter>);
    static_assert(!HasById<CustomerFlow_DataGetter> && !HasBySameId<CustomerFlow_DataGetter>);
    static_assert(HasRewardNumList<BoxReward1_DataGetter> && !HasRewardNumList<BoxReward2_DataGetter>);
    static_assert(HasRewardNumList<BoxReward2_DataBase>);
    static_assert(std::is_same_v<decltype(Quest_PropertyBase::ConditionValue), std::vector<int64_t>>);
    static_assert(std::is_same_v<decltype(ChapterMap_PropertyBase::UnlockedVIPCount), engine::BigInteger>);
    static_assert(std::is_base_of_v<Quest_DataBase, Quest_1_Data> && std::is_base_of_v<Quest_DataBase, Quest_2_Data>);
    static_assert(std::is_base_of_v<MallSkill_DataBase, MallSkill_Data>);
    SUCCEED();
}

}  // namespace
