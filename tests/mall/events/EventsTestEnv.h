#pragma once
// Shared set-up of the event-system tests: a data folder of its own (the packed table fixture
// with small sheets of this test's own on top), a fresh world, a fixed clock and seed, a new
// player held by the gateway, the stand-ins' logs empty and the main menu loaded.
#include "tests/support/TestPaths.h"
#include "support/RecordingHud.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/Asset.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/GameConfig.h"
#include "framework/files/PlayerDataPath.h"
#include "support/ProcessState.h"
#include "mall/StandInMall.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "player/IMallRevenue.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/events/TaskManager.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "ui/StandInScreens.h"

namespace events_test {

namespace fs = std::filesystem;

// The root is a macro supplied by the build, so the fixture is taken from the build tree whatever
// the working directory is.
inline std::string PackedTables() { return std::string(IDLEMALL_BINARY_DIR) + "/tests/tables/fixture_data"; }
// Tests can use this as "now" for saved times too: a record stamped with it counts as made on the
// current day until the clock is advanced.
inline engine::DateTime FixedNow() { return engine::DateTime(2030, 6, 1, 12, 0, 0); }

// The small data set the event tests play with (chapter 1 sheets).
inline std::map<std::string, std::string> BaseSheets() {
    // Keys are sheet names without the file ending, which WriteSheet adds.
    std::map<std::string, std::string> s;
    s["AdsEventLeft_1"] = R"([{"SpecialEventID": 1, "EventDuration": 60, "ThumbnailIcon": "t1"},
                              {"SpecialEventID": 2, "EventDuration": 50, "ThumbnailIcon": "t2"}])";
    s["AdsEventLeft2_1"] = R"([{"ID": 1, "IncidentIcon": "i", "RewardFloatFactor": [2.0], "SettlementPeriod": 30}])";
    s["AdsEventRight_1"] = R"([
      {"EventID": 1, "Note": "speed", "ActivityName": [1, 1], "ActivityDetail": [1, 2], "IncomeDesc": [1, 3], "FirstFree": 1,
       "EventDuration": 20, "EventIcon": "s", "TriggerChance1": 0, "TriggerChance2": 0, "RewardFactor": [5.0],
       "TriggerCooldown": 40, "InitialCooldown": 10, "BonusGold": 2},
      {"EventID": 2, "Note": "investor", "ActivityName": [1, 1], "ActivityDetail": [1, 2], "IncomeDesc": [1, 3], "FirstFree": 0,
       "EventDuration": 20, "EventIcon": "s", "TriggerChance1": 0, "TriggerChance2": 0, "RewardFactor": [3.0],
       "TriggerCooldown": 40, "InitialCooldown": 12, "BonusGold": 0},
      {"EventID": 3, "Note": "bus", "ActivityName": [1, 1], "ActivityDetail": [1, 2], "IncomeDesc": [1, 3], "FirstFree": 0,
       "EventDuration": 20, "EventIcon": "s", "TriggerChance1": 0, "TriggerChance2": 0, "RewardFactor": [0.0],
       "TriggerCooldown": 40, "InitialCooldown": 5, "BonusGold": 0}])";
    std::string base = "[";
    // Gives rows with IDs 1 to 6, matching the six SuperCustomer sheets written below; the comma
    // goes before every row but the first, as JSON allows no trailing one.
    for (int i = 1; i <= 6; ++i)
        base += std::string(i > 1 ? "," : "") + R"({"VipCustomerID": )" + std::to_string(i) +
                R"(, "SpecialNote": "n", "CustomerName": [1, 1], "CustomerIcon": "c", "DescriptionID": [1, 1], "EventTriggerCD": 60})";
    s["SuperCustomerBase_1"] = base + "]";
    // One text serves all six customers, so a test gets the same tiers whichever customer is
    // drawn. The combat requirement rises in steps of 100, and two reward values have fractions
    // (5.9 and 2.5).
    const std::string tiers = R"([
      {"ChallengeID": 1, "MinCombatReq": 0, "FloatUpperBound": 10, "FloatLowerBound": 0, "RewardTypeFlag": 2, "RewardValue": 5.9, "RevenueMultiplier": 1.5},
      {"ChallengeID": 2, "MinCombatReq": 100, "FloatUpperBound": 10, "FloatLowerBound": 0, "RewardTypeFlag": 2, "RewardValue": 6, "RevenueMultiplier": 2.0},
      {"ChallengeID": 3, "MinCombatReq": 200, "FloatUpperBound": 10, "FloatLowerBound": 0, "RewardTypeFlag": 1, "RewardValue": 2.5, "RevenueMultiplier": 2.5},
      {"ChallengeID": 4, "MinCombatReq": 300, "FloatUpperBound": 10, "FloatLowerBound": 0, "RewardTypeFlag": 2, "RewardValue": 8, "RevenueMultiplier": 3.0}])";
    for (int i = 1; i <= 6; ++i) s["SuperCustomer" + std::to_string(i) + "_1"] = tiers;
    s["PictorialBook_1"] = R"([
      {"ID": 1001, "Name": [1, 1], "BeiZhu": "", "abName": "Card_Women", "modelindex": 1, "gradeType": 1, "StarLev": 1, "awardNum": 1, "DescID": [1, 1], "portraitIcon": "", "BigIcon": "", "smallIcon": "", "spineName": ""},
      {"ID": 1002, "Name": [1, 1], "BeiZhu": "", "abName": "Card_Man", "modelindex": 0, "gradeType": 1, "StarLev": 1, "awardNum": 1, "DescID": [1, 1], "portraitIcon": "", "BigIcon": "", "smallIcon": "", "spineName": ""}])";
    std::string names = "[";
    // Twenty rows numbered from 0, more than the five rivals that must carry distinct names.
    for (int i = 0; i < 20; ++i)
        names += std::string(i ? "," : "") + R"({"Robot": )" + std::to_string(i) +
                 R"(, "ChineseName": "n", "EnglishName": "n", "IconStr": "", "PlayerRandNameCN": "", "PlayerRandNameEN": ""})";
    s["RankList"] = names + "]";
    // The FloorsArr pairs are score brackets that include their upper bound: 1000 belongs to the
    // first, 5001 to the third. The last pair ends in "0" and is open upwards from 50000. Each
    // bracket has two growth ranges: a rival at 0 who is behind the player gains 100 to 200
    // (AddFloors5), one at 5001 who is ahead gains 50 to 60 (AddFloors3).
    s["Tower_RankingList"] = R"([{"RenderCount": 5, "AwardTime": 1, "AwardDayTime": 1,
      "FloorsArr1": ["0", "1000"], "FloorsArr2": ["1000", "5000"], "FloorsArr3": ["5000", "20000"],
      "FloorsArr10": ["20000", "50000"], "FloorsArr4": ["50000", "0"],
      "AddFloors1": ["10", "20"], "AddFloors5": ["100", "200"], "AddFloors2": ["30", "40"], "AddFloors6": ["300", "400"],
      "AddFloors3": ["50", "60"], "AddFloors7": ["500", "600"], "AddFloors10": ["70", "80"], "AddFloors9": ["700", "800"],
      "AddFloors4": ["90", "95"], "AddFloors8": ["900", "950"],
      "RandomByWeight": [100], "RobotRandFloos": ["0", "60000"], "MaxFloor": "60500"}])";
    return s;
}

// Constants the tests rely on, over the fixture's constants row.
inline std::map<std::string, std::string> BaseConstants() {
    // The values are raw JSON text, pasted into the row as they stand, so an array is written with
    // its brackets. offlineLazy is fractional on purpose: 2.9 must be read as 2.
    return {{"SpecialEventInterval", "100"}, {"BuyFreeAdSpecialEventCDTimeCoe", "0.5"}, {"spectEventJewel", "10"},
            {"BuyFreeAdTouchAdCDTimeCoe", "0.5"}, {"unlockMonsterEventRoomId", "2"}, {"lazyCD", "7"},
            {"lazyProb", "8"}, {"lazyMaxTime", "20"}, {"thiefCD", "30"}, {"thiefTime", "4"}, {"thiefNum", "3"},
            {"thiefRatio", "0.25"}, {"thiefAwardTime", "6"}, {"thiefAwardRatio", "1.5"}, {"offlineLazy", "[2.9, 1]"},
            {"combatUnlockRoomIndex", "4"}};
}

class EventsTest : public ::testing::Test {
public:
    void SetUp() override {
        // A fatal failure here ends the set-up and GoogleTest skips the test body, so a missing
        // fixture shows as this one message and not as a string of table errors.
        ASSERT_TRUE(fs::exists(PackedTables()))
            << "the packed table fixture is missing: build the target gamedata_test_tables first";
        dir = test_support::FreshTestDir("events");
        // A copy, because the sheets below overwrite files in it; the packed fixture itself stays
        // as built for other tests.
        fs::copy(PackedTables(), dir / "data", fs::copy_options::recursive);
        fs::create_directories(dir / "save");
        // WriteTemplate puts its bundles here and uses the same spelling of the folder name; the
        // two must change together.
        fs::create_directories(dir / "data" / "StreamingAssets" / "AllAssetBundles" / "Andriod");
        // Has to follow the copy, or the fixture's own sheets would replace these.
        for (const auto& [name, json] : BaseSheets()) WriteSheet(name, json);
        WriteConstants({});
        // Cleared before paths, clock and seed are set, so that the values below are the ones the
        // test runs with.
        test_support::ResetProcessState();
        test_support::RecordingHud::Install();  // no HUD panels here: what they are asked is recorded
        engine::Application::SetDataPath((dir / "data").string());
        engine::Application::SetPersistentDataPath((dir / "save").string());
        // Comes after the sheets are written and the data path is set, so the next table access
        // reads this test's files.
        ReloadTables();
        engine::Clock::Set(FixedNow());
        engine::Random::Seed(7);
        // Revenue per minute is the rules' business; the event tests fix it.
        fixedRevenue.revenue = &revenue;
        Vantor::Served<IMallRevenue>::Install(&fixedRevenue);
        // The player is created once tables, clock, seed and revenue are in place, as its
        // initialisation may draw on them.
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        Mgr()->data->Init();
        StandInScreens::Get().ShowUI("MainMenuPanel");
        // Last, so that calls recorded while the set-up ran do not count in a test's expectations.
        StandInCalls::Reset();
    }
    void TearDown() override {
        // Saves may still be being written in the background; deleting the folder before they
        // finish would race with them.
        BinarySerializHelp::WaitForPendingWrites();
        test_support::ResetProcessState();
        engine::Clock::UseSystem();
        // With an error code the removal does not throw, so a leftover folder cannot fail a test
        // that has passed.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    // Dereferences the player directly, so it may be used only after the set-up has created one.
    static Vantor::PlayerData& Data() { return *Mgr()->data; }
    static std::shared_ptr<Vantor::ChapterData> Mall() { return Mgr()->GetChapterData(-1); }

    // Replaces a sheet of the data folder (call ReloadTables afterwards when already read).
    void WriteSheet(const std::string& sheet, const std::string& json) {
        // These three sheets are stored as plain text and the others encrypted; a sheet written in
        // the wrong form would not be readable as what the loader expects.
        const bool plain = sheet == "RankList" || sheet == "LanguageConfig" || sheet == "Customer_1";
        const std::string stored =
            plain ? json : Vantor::EncryptHelpTools::GetSimpleEncyptStr(json, Vantor::EncryptHelpTools::GetKey());
        // Opening for output empties an existing file, so the old sheet is replaced whole. The
        // folder itself comes from the copied fixture.
        std::ofstream(dir / "data" / "Resources" / "AutoGeneratedCode" / "GameDatas" / (sheet + "_JsonData.txt"),
                      std::ios::binary)
            << stored;
    }
    // The fixture's constants row with BaseConstants and `extra` on top.
    void WriteConstants(const std::map<std::string, std::string>& extra) {
        // Read from the source tree, not from the scratch folder, so calls do not add up: a second
        // call drops the extras of the first and starts again from the base values.
        std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/tests/tables/fixture/tables/AppConst.json");
        std::string json((std::istreambuf_iterator<char>(in)), {});
        auto values = BaseConstants();
        // Assigned after the base values, so for the same key the caller's value wins.
        for (const auto& [k, v] : extra) values[k] = v;
        for (const auto& [key, value] : values) {
            const std::string quoted = "\"" + key + "\":";
            size_t at = json.find(quoted);
            // A constant can be overridden but not added: a key the fixture row lacks fails the
            // test and is named in the message.
            ASSERT_NE(at, std::string::npos) << key;
            size_t start = at + quoted.size();
            size_t end = start;
            // Finds where the old value ends. Commas inside brackets are skipped: for `[2.9, 1],`
            // the depth is 1 at the first comma, and the scan stops at the one after the closing
            // bracket.
            int depth = 0;
            while (end < json.size()) {
                char c = json[end];
                if (c == '[') ++depth;
                if (c == ']') --depth;
                if (depth == 0 && (c == ',' || c == '\n' || c == '}')) break;
                ++end;
            }
            // The ending comma, line break or brace is outside the replaced span, so the row stays
            // valid JSON.
            json.replace(start, end - start, " " + value);
        }
        WriteSheet("AppConst", json);
    }
    static void ReloadTables() {
        TableRegistry::ResetAll();
        TableLoadSettings::Reset();
        // Set after the reset, which would otherwise undo the choice of loading from the Resources
        // folder that WriteSheet fills.
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        TableChapterProvider::Reset();
        // The constants are copied once per process, so clearing the tables alone would leave the
        // old values in use.
        Vantor::ConstMgr::ResetForTests();
    }

    // A template bundle "<name lower>.ab" holding a plain object tree (children given as names).
    void WriteTemplate(const std::string& name, const std::string& childrenJson = "") {
        // Only the file name is lowered; the entry inside the bundle and the root object keep the
        // given case. The cast to unsigned char is needed because tolower is undefined for
        // negative values.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The children text goes between the brackets unchanged, so it must be valid JSON with its
        // own commas; left empty, it gives an object without children.
        const std::string json = R"({"object": {"name": ")" + name + R"(", "components": [], "children": [)" +
                                 childrenJson + "]}}";
        auto path = (dir / "data" / "StreamingAssets" / "AllAssetBundles" / "Andriod" / (lower + ".ab")).string();
        ASSERT_TRUE(engine::BundleArchive::Write(path, Vantor::EncryptHelpTools::GetKey(), {{name + ".template.json", json}}));
    }

    // Game time passes in frames of `step` seconds.
    static void Frames(float seconds, float step = 1.0f / 60) {
        // Rounds to the nearest whole frame. A plain cast could lose one when the float division
        // lands just under a whole number, such as 119.99 for two seconds. Less than half a step
        // gives no frame at all.
        const int n = static_cast<int>(seconds / step + 0.5f);
        for (int i = 0; i < n; ++i) engine::World::Get().Step(step);
    }
    static void Frame(float step = 1.0f / 60) { engine::World::Get().Step(step); }

    engine::BigInteger revenue{100};
    struct FixedRevenue : IMallRevenue {
        engine::BigInteger* revenue = nullptr;
        // Ignores which mall is asked for: each one earns the same fixed amount.
        engine::BigInteger GetShoppingMallRevenue(int) override { return *revenue; }
    } fixedRevenue;
    // Chosen anew by each set-up and deleted by the tear-down, so nothing written here carries
    // over to the next test.
    fs::path dir;
};

}  // namespace events_test
