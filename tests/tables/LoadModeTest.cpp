// The table loader's modes: built-in text resources (scrambled unless plain, remembered), the
// tables' bundle and the editor folder (plain, read again on every call).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "framework/ResMgrTables.h"
#include "tables/AllTables.h"
#include "tables/ExcleSetting.h"
#include "TableTestEnv.h"

namespace {

using engine::LogCapture;
using tables_test::PackedFixture;
using tables_test::ScratchData;
using tables_test::UseData;

// The tests below read sheets before any UseData of their own, so they count on the base class
// leaving the loader on the packed set in resources mode.
class TableLoadModes : public tables_test::PackedFixtureTest {};

// Every sheet reads the same rows from the text resources and from the bundle.
TEST_F(TableLoadModes, BundleAndResourcesGiveTheSameRows) {
    // Collects row counts in the order of Families(); a per-chapter family adds a second entry for
    // chapter 2. Both loops must push in the same order, since the two vectors are compared place
    // by place.
    std::vector<int> fromResources;
    for (const auto& f : TableRegistry::Families()) {
        fromResources.push_back(f.arrayLenth(1));
        if (f.perChapter) fromResources.push_back(f.arrayLenth(2));
    }
    // `auto` copies the values, so they stay usable after the switch of mode below; a reference
    // into the accessor's rows would depend on those rows surviving it.
    auto questR = Quest_DataGetter::GetDataByID(2, 2).ConditionValue;
    auto nameR = LanguageConfig_DataGetter::GetDataByID(1).Notice;

    UseData(PackedFixture(), ExcleLoadMode::AssetBundle);
    // Starts after the switch, so the check for no logs at the end covers just what is read
    // through the bundle.
    LogCapture logs;
    std::vector<int> fromBundle;
    for (const auto& f : TableRegistry::Families()) {
        fromBundle.push_back(f.arrayLenth(1));
        if (f.perChapter) fromBundle.push_back(f.arrayLenth(2));
    }
    EXPECT_EQ(fromBundle, fromResources);
    EXPECT_EQ(Quest_DataGetter::GetDataByID(2, 2).ConditionValue, questR);
    EXPECT_EQ(LanguageConfig_DataGetter::GetDataByID(1).Notice, nameR);
    // The constants are not among the families, so the loops above do not reach them; this reads
    // them through the bundle too.
    EXPECT_EQ(Const_DataGetter::Data().AddBattleCount, 10);
    EXPECT_TRUE(logs.Texts().empty());
}

TEST_F(TableLoadModes, ResourcesModeRemembersTheParsedSheet) {
    auto a = ResMgrTables::GetExcleData<std::vector<Quest_PropertyBase>>("Quest_1");
    auto b = ResMgrTables::GetExcleData<std::vector<Quest_PropertyBase>>("Quest_1");
    ASSERT_TRUE(a);
    // Compares addresses, not contents: a sheet parsed twice would hold equal rows and pass a
    // comparison by value.
    EXPECT_EQ(a.get(), b.get());
    // The accessor holds that same array.
    EXPECT_EQ(&Quest_DataGetter::GetArray(1), a.get());

    UseData(PackedFixture(), ExcleLoadMode::AssetBundle);
    auto c = ResMgrTables::GetExcleData<std::vector<Quest_PropertyBase>>("Quest_1");
    auto d = ResMgrTables::GetExcleData<std::vector<Quest_PropertyBase>>("Quest_1");
    ASSERT_TRUE(c && d);
    // Both results are still held here, so the second parse cannot have been given the first one's
    // freed address.
    EXPECT_NE(c.get(), d.get());  // read and parsed on every call
    EXPECT_EQ((*c)[0].TaskDesc, (*d)[0].TaskDesc);
}

// The bundle and editor paths never unscramble; the resources path does unless listed plain.
TEST(TableLoadModesScratch, WhichTextsAreUnscrambled) {
    // CurrentMoney gets a different row in each source (6 "balloon" scrambled, 7 "plain" in the
    // bundle, 8 "editor" in the folder), so the text read back tells which source answered.
    ScratchData data("modes");
    const std::string json = R"([{"GiftId": 4, "ConfigDescription": "pack"}])";
    // The list and the `plain` flag below have to agree: a sheet stored readable but not listed
    // would be unscrambled on loading and spoiled.
    data.WritePlainList(R"(["GiftPack"])");
    data.WriteSheet("GiftPack", json, /*plain=*/true);
    data.WriteSheet("CurrentMoney", R"([{"ID": 6, "bz": "balloon"}])");  // scrambled
    auto bundleDir = std::filesystem::path(data.Path()) / "StreamingAssets/AllAssetBundles/Andriod";
    // The key serves as the archive's offset here. The loader has to open the bundle at the same
    // offset, and under this same folder and file name, or it finds no archive.
    ASSERT_TRUE(engine::BundleArchive::Write((bundleDir / "gamedatas.ab").string(), Vantor::EncryptHelpTools::GetKey(),
                                             {{"GiftPack_JsonData.txt", json},
                                              {"CurrentMoney_JsonData.txt", R"([{"ID": 7, "bz": "plain"}])"}}));
    auto editorDir = std::filesystem::path(data.Path()) / "editor";
    std::filesystem::create_directories(editorDir);
    std::ofstream(editorDir / "CurrentMoney_JsonData.txt") << R"([{"ID": 8, "bz": "editor"}])";

    UseData(data.Path(), ExcleLoadMode::Resources);
    EXPECT_EQ(GiftPack_DataGetter::GetDataByIndex(0).GiftId, 4);
    EXPECT_EQ(CurrentMoney_DataGetter::GetDataByIndex(0).bz, "balloon");

    // Reading "plain" after "balloon" also shows that UseData drops the rows the accessors had
    // loaded; otherwise the row from the resources would still answer.
    UseData(data.Path(), ExcleLoadMode::AssetBundle);
    EXPECT_EQ(GiftPack_DataGetter::GetDataByIndex(0).GiftId, 4);
    EXPECT_EQ(CurrentMoney_DataGetter::GetDataByIndex(0).bz, "plain");
    {
        // The capture lives in its own block, so it sees the lookup of Box alone. A sheet that is
        // not in the bundle reads as 0 rows and a log entry, not as a failure.
        LogCapture logs;  // a sheet the bundle lacks
        EXPECT_EQ(Box_DataGetter::GetArrayLenth(), 0);
        EXPECT_TRUE(logs.Contains("table sheet \"Box\": Box_JsonData not found in gamedatas.ab"));
    }

    UseData(data.Path(), ExcleLoadMode::AssetBundle);
    // The load mode is still AssetBundle, yet the editor mode wins: the row comes from the folder
    // (8), not from the bundle (7).
    TableLoadSettings::SetAssetLoadMode(AssetLoadMode::EditorMode);
    TableLoadSettings::SetEditorGameDatasRoot(editorDir.string());
    EXPECT_EQ(CurrentMoney_DataGetter::GetDataByIndex(0).bz, "editor");
}

TEST(TableLoadModesScratch, MissingBundleIsLoggedAndTriedAgain) {
    ScratchData data("nobundle");
    UseData(data.Path(), ExcleLoadMode::AssetBundle);
    LogCapture logs;
    // Two different sheets need the same bundle, so the second read shows whether opening it is
    // tried again: two log entries mean two attempts.
    EXPECT_EQ(StoreGem_DataGetter::GetArrayLenth(), 0);
    EXPECT_EQ(StoreGold_DataGetter::GetArrayLenth(), 0);
    EXPECT_EQ(logs.Count("加载 gamedatas.ab 出错！"), 2u);  // a failed bundle is not remembered
    EXPECT_TRUE(logs.Contains("table sheet \"StoreGem\""));
}

// The plain-sheet list: defaults when the resource has no list, used as stored when empty.
TEST(TableLoadModesScratch, PlainSheetList) {
    struct Case {
        const char* resource;  // null: no resource
        std::vector<std::string> expected;
        // True where an Error entry is expected: no resource, or text that does not parse. An
        // absent or null list takes the defaults without one.
        bool logged;
    };
    const Case cases[] = {
        {"{}", {"LanguageConfig", "RankName"}, false},
        {R"({"unEncryptSheetList": null})", {"LanguageConfig", "RankName"}, false},
        {R"({"unEncryptSheetList": []})", {}, false},
        {R"({"unEncryptSheetList": ["RankList"]})", {"RankList"}, false},
        {nullptr, {"LanguageConfig", "RankName"}, true},
        {"not json", {"LanguageConfig", "RankName"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resource ? c.resource : "(none)");
        ScratchData data("plainlist");
        if (c.resource) data.WriteResource("ExcleSettingData.json", c.resource);
        UseData(data.Path());
        // The capture begins after UseData and still sees the errors, so the setting is read at
        // the first Instance() call that follows, not by UseData itself.
        LogCapture logs;
        EXPECT_EQ(ExcleSetting::Instance().unEncryptSheetList, c.expected);
        EXPECT_EQ(logs.CountLevel(engine::LogLevel::Error) > 0, c.logged);
    }
    // With an empty list every sheet is unscrambled, LanguageConfig included.
    ScratchData data("emptylist");
    // LanguageConfig is on the default list. Its sheet is stored scrambled here, so "English"
    // comes back only if the empty list is kept and not replaced by the defaults.
    data.WritePlainList("[]");
    data.WriteSheet("LanguageConfig", R"([{"ID": 1, "LoadName": "English"}])");
    UseData(data.Path());
    EXPECT_EQ(LanguageConfig_DataGetter::GetDataByID(1).LoadName, "English");
}

}  // namespace
