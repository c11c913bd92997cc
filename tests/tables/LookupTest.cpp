// Lookups, their fallbacks and log texts, the chapter choice and the column values, on the
// packed fixture set.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tables/AllTables.h"
#include "tables/TableChapterProvider.h"
#include "TableTestEnv.h"

namespace {

using engine::LogCapture;
using tables_test::PackedFixtureTest;

class TableLookup : public PackedFixtureTest {};

// MallSkillLevel holds the ids 5, 5, 7, 5 (levels 1, 2, 1, 3).
TEST_F(TableLookup, ByIdAndLevel) {
    struct Case {
        int id, lev;
        int expectLevel;  // CurrentLevel of the row returned
        const char* log;  // expected miss text, or null
    };
    const Case cases[] = {
        {5, 0, 1, nullptr},
        {5, 1, 2, nullptr},
        {5, 2, 1, "表格：MallSkillLevel 中找不到ID： 5_lev:2"},  // the first run of 5 has two rows
        {7, 0, 1, nullptr},
        {7, 1, 1, "表格：MallSkillLevel 中找不到ID： 7_lev:1"},
        {5, -1, 1, "表格：MallSkillLevel 中找不到ID： 5_lev:-1"},
        {9, 0, 1, "表格：MallSkillLevel 中找不到ID： 9_lev:0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << "/" << c.lev);
        LogCapture logs;
        const auto& row = MallSkillLevel_DataGetter::GetDataBySameID(c.id, c.lev);
        EXPECT_EQ(row.CurrentLevel, c.expectLevel);
        if (c.log) {
            EXPECT_EQ(logs.Texts(), std::vector<std::string>{c.log});
            EXPECT_EQ(&row, &MallSkillLevel_DataGetter::GetArray()[0]);  // the fallback is row 0
        } else {
            EXPECT_TRUE(logs.Texts().empty());
        }
    }
    // (7, 0) is the third row; the row after the first run of 5 is never reached.
    EXPECT_EQ(&MallSkillLevel_DataGetter::GetDataBySameID(7, 0), &MallSkillLevel_DataGetter::GetArray()[2]);
}

TEST_F(TableLookup, ByIdAndByIndex) {
    // MallSkill ids are 1, 2, 2: the first row of a repeated id wins.
    const auto& arr = MallSkill_DataGetter::GetArray();
    ASSERT_EQ(MallSkill_DataGetter::GetArrayLenth(), 3);
    EXPECT_EQ(&MallSkill_DataGetter::GetDataByID(2), &arr[1]);
    EXPECT_EQ(&MallSkill_DataGetter::GetDataByIndex(2), &arr[2]);
    EXPECT_EQ(&MallSkill_DataGetter::GetArray(), &arr);  // shared, not a copy

    struct Miss {
        bool byIndex;
        int arg;
        const char* log;
    };
    const Miss misses[] = {
        {false, 99, "表格：MallSkill 中找不到ID： 99"},
        {false, -4, "表格：MallSkill 中找不到ID： -4"},
        {true, -1, "表格：MallSkill 中下标越界： -1"},
        {true, 3, "表格：MallSkill 中下标越界： 3"},  // ArrayLenth
    };
    for (const auto& m : misses) {
        LogCapture logs;
        const auto& row = m.byIndex ? MallSkill_DataGetter::GetDataByIndex(m.arg) : MallSkill_DataGetter::GetDataByID(m.arg);
        EXPECT_EQ(&row, &arr[0]);
        EXPECT_EQ(logs.Texts(), std::vector<std::string>{m.log});
        EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error), 1u);
    }
}

TEST_F(TableLookup, ChapterChoice) {
    struct Chosen : CurrentChapterSource {
        int chapter = 2;
        int CurrentChapter() const override { return chapter; }
    } source;
    TableChapterProvider::Set(&source);
    int& chapter = source.chapter;
    EXPECT_EQ(Quest_DataGetter::GetDataByID(1).TaskDesc, "quest 1 of chapter 2");
    EXPECT_EQ(Quest_DataGetter::GetDataByID(1, 1).TaskDesc, "quest 1 of chapter 1");
    EXPECT_EQ(Quest_DataGetter::GetDataByID(1, 2).TaskDesc, "quest 1 of chapter 2");
    chapter = 1;  // both sheets stay loaded; the provider is asked on every call
    EXPECT_EQ(Quest_DataGetter::GetDataByIndex(2).TaskDesc, "quest 3 of chapter 1");

    // A miss in a per-chapter sheet names the table, not the sheet.
    LogCapture logs;
    Quest_DataGetter::GetDataByID(42, 2);
    EXPECT_EQ(logs.Texts(), std::vector<std::string>{"表格：Quest 中找不到ID： 42"});
}

TEST_F(TableLookup, ChapterOtherThanOneOrTwoReadsEmpty) {
    for (int ch : {3, 0, -2}) {
        SCOPED_TRACE(ch);
        LogCapture logs;
        EXPECT_EQ(Quest_DataGetter::GetArrayLenth(ch), 0);
        EXPECT_EQ(logs.Texts(), std::vector<std::string>{"找不到数据"});
        EXPECT_TRUE(Quest_DataGetter::GetArray(ch).empty());
        logs.Clear();
        const auto& row = Quest_DataGetter::GetDataByID(1, ch);
        EXPECT_EQ(row.MissionID, 0);
        EXPECT_TRUE(row.TaskDesc.empty());
        EXPECT_EQ(logs.Texts(), (std::vector<std::string>{"找不到数据", "表格：Quest 中找不到ID： 1"}));
    }
    // The current chapter from a provider gone wrong is treated the same.
    struct Three : CurrentChapterSource {
        int CurrentChapter() const override { return 3; }
    } three;
    TableChapterProvider::Set(&three);
    LogCapture logs;
    EXPECT_EQ(Quest_DataGetter::GetDataByIndex(0).MissionID, 0);
    EXPECT_TRUE(logs.Contains("找不到数据"));
}

TEST_F(TableLookup, ColumnValuesOfEveryType) {
    const auto& ch1 = ChapterMap_DataGetter::GetDataByID(1);
    EXPECT_EQ(ch1.UnlockedVIPCount.ToString(), "123456789012345678901234567890");  // 30 digits, exact
    EXPECT_EQ(ch1.InitialFund.ToString(), "-987654321098765432109876543210");
    EXPECT_EQ(ch1.MapDisplayName, (std::vector<int32_t>{0, 1, 0}));
    EXPECT_EQ(ch1.MapThumbnail, "MapThumbnail_0_0");
    EXPECT_EQ(Tower_RankingList_DataGetter::GetDataByIndex(0).MaxFloor.ToString(), "999999999999999999999999999999");
    EXPECT_EQ(Tower_RankingList_DataGetter::GetDataByIndex(0).FloorsArr1[1].ToString(), "10000000000000000000000000");

    EXPECT_EQ(Quest_DataGetter::GetDataByID(1, 1).ConditionValue,
              (std::vector<int64_t>{9007199254740993LL, INT64_MIN, INT64_MAX}));
    EXPECT_FLOAT_EQ(MallSkillLevel_DataGetter::GetDataByIndex(1).EffectValue, 1.0f);
    EXPECT_EQ(FoodCourtSalesLevel_DataGetter::GetDataByIndex(1, 2).addMoveSpeed, (std::vector<float>{0.5f, 3.25f}));

    // Column lists: a new list per call, in row order.
    MallSkill_DataGetter getter;
    EXPECT_EQ(getter.GetSkillIdProptyList(), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(MallSkill_DataGetter::GetData()->GetSkillIdProptyList(), (std::vector<int32_t>{1, 2, 2}));
    EXPECT_EQ(Quest_DataGetter().GetTaskDescProptyList(2).at(0), "quest 1 of chapter 2");

    const auto& c = Const_DataGetter::Data();
    EXPECT_EQ(c.roleMoveSpeed, 1);
    EXPECT_FLOAT_EQ(c.OfflineShopRoomCoe, 6.5f);
    EXPECT_EQ(c.PassengerflowRatio, (std::vector<int32_t>{-10, 0, 10, 20, 30}));
    EXPECT_EQ(c.unlockMakeFullRoomId, 95);
    EXPECT_EQ(&Const_DataGetter::Data(), &c);  // loaded once
}

TEST_F(TableLookup, PlainSheetsKeepTheirText) {
    // Listed plain.
    EXPECT_EQ(LanguageConfig_DataGetter::GetDataByID(1).Notice, "简体中文");
    EXPECT_EQ(LanguageConfig_DataGetter::GetDataByID(3).CountryName, "ประเทศไทย");
    EXPECT_EQ(RankList_DataGetter::GetDataByIndex(2).ChineseName, "สมชาย");
    // Not listed in the source, but holding non-ASCII text: the packer stored it plain and listed it.
    EXPECT_EQ(Customer_DataGetter::GetDataByID(1, 1).bz, "普通顾客");
    // A scrambled sheet reads the same as its source.
    EXPECT_EQ(Customer_DataGetter::GetDataByID(1, 2).bz, "bz_2_0");
}

TEST_F(TableLookup, EverySheetOfTheFixtureLoadsWithoutALog) {
    LogCapture logs;
    long rows = TableRegistry::LoadAll();
    EXPECT_EQ(rows, 119 * 3 + 1);  // three rows a sheet, MallSkillLevel four
    EXPECT_TRUE(logs.Texts().empty()) << logs.Texts().front();
}

}  // namespace
