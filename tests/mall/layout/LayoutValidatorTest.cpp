/*
 * Runs the layout validator against the shipped game data and against deliberately damaged
 * variants of it, then searches the findings for the expected text. Most damage exists only in
 * memory: a case names one file and an edit, a wrapper around the shipped sources applies that
 * edit whenever the file is read, and the validator sees everything else unchanged. The start-up
 * test instead deletes files from a scratch copy on disk and also runs the game executable on it.
 * Logging is switched off globally around the damaged cases and must be switched on again
 * afterwards.
 */
#include "tests/support/TestPaths.h"
#include "app/Registrations.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "engine/Log.h"
#include "mall/layout/LayoutValidator.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

using nlohmann::json;

// Points at the data folder under the build directory, not the source tree, so that folder must be
// filled before these tests run.
std::string Shipped() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }

// Puts each finding on its own line, so a searched-for part cannot match across the end of one
// finding and the start of the next. No findings give an empty string.
std::string Joined(const std::vector<LayoutIssue>& issues) {
    std::string s;
    for (auto& i : issues) s += i.Text() + "\n";
    return s;
}

// The shipped files, with one file changed by `edit` (its JSON, in place).
LayoutValidator::Sources Broken(const std::string& file, std::function<void(json&)> edit) {
    const auto shipped = LayoutValidator::FromDataFolder(Shipped());
    LayoutValidator::Sources s;
    // Captures by value, because the returned sources are used after this function's parameters
    // and locals are gone. The edit runs on a fresh parse at every read, so reading the same file
    // twice does not apply an erase twice.
    s.scene = [=](const std::string& name) -> std::optional<std::string> {
        auto text = shipped.scene(name);
        // A missing file stays missing and a file with another name passes through as its original
        // text; only the named file is parsed and written out again.
        if (!text || name != file) return text;
        json j = json::parse(*text);
        edit(j);
        return j.dump();
    };
    // Visitor limits are not JSON files, so they are carried over as they are; without this line
    // the validator would receive sources with no limits set.
    s.maxVisitors = shipped.maxVisitors;
    s.templ = [=](const std::string& name) -> std::optional<std::string> {
        auto text = shipped.templ(name);
        if (!text || name != file) return text;
        json j = json::parse(*text);
        if (j.is_null()) return std::nullopt;
        edit(j);
        // An edit that sets the whole document to null stands for a deleted template: the
        // validator gets no text at all, rather than the text "null". The cases that expect
        // "template is missing" depend on this.
        if (j.is_null()) return std::nullopt;
        return j.dump();
    };
    return s;
}

// Returns a reference into the document, so that what a case erases or assigns changes the
// document itself. Calls nest to walk down by name, and if siblings share a name the first one
// wins.
json& ChildNamed(json& node, const std::string& name) {
    for (auto& c : node["children"])
        if (c["name"] == name) return c;
    // A wrong name in a case raises an error here instead of leaving the layout unbroken. A node
    // without children ends here too, since looping over a null value runs zero times.
    throw std::runtime_error("no child " + name);
}

class LayoutValidatorTest : public ::testing::Test {
protected:
    // Runs once before the first test of this suite, not before each one. The car park test at the
    // end uses the same fixture and so relies on the same registration.
    static void SetUpTestSuite() { RegisterGameFolders(); }
};

TEST_F(LayoutValidatorTest, TheShippedDataKeepsEveryRule) {
    const auto issues = LayoutValidator::ValidateDataFolder(Shipped());
    EXPECT_TRUE(issues.empty()) << Joined(issues);
}

TEST_F(LayoutValidatorTest, ReportsEachKindOfBrokenLayoutWithItsPath) {
    struct Case {
        const char* what;
        int chapter;
        std::string file;
        std::function<void(json&)> edit;
        std::string expected;  // a part of one finding
    };
    // The counts in the expected texts are those after the edit. Erasing one of the 30 shipped
    // children of AiPath_1 leaves the 29 reported, so a change to the shipped layouts can require
    // new numbers here. Indexes given to erase are zero-based, and later siblings move down by
    // one.
    const std::vector<Case> cases = {
        {"a route child gone", 1, "AiPath_1",
         [](json& j) { j["object"]["children"].erase(26); }, "Chapter_1/AiPath_1: has 29 children"},
        {"a route too short", 2, "AiPath_2",
         [](json& j) { ChildNamed(j["object"], "classRoom5ToDoor_Exit")["children"].erase(0); },
         "Chapter_2/AiPath_2/classRoom5ToDoor_Exit: has 5 children, needs at least 6"},
        {"a route that jumps floors", 1, "AiPath_1",
         [](json& j) { ChildNamed(j["object"], "in_cashCheck2_path")["children"][1]["position"] = {21, 5, 22}; },
         "Chapter_1/AiPath_1/in_cashCheck2_path/p1: changes floor"},
        {"a leg that does not join", 1, "AiPath_1",
         [](json& j) { ChildNamed(j["object"], "in_otherPosTODoor_Path")["children"][2]["position"] = {30, -3.5, 70}; },
         "Chapter_1/AiPath_1/in_otherPosTODoor_Path: does not join the mall door"},
        {"the fountain walk moved", 1, "AiPath_1",
         [](json& j) { ChildNamed(j["object"], "in_fountTODoor_Path")["children"][1]["position"] = {11.85, -3.76, 60}; },
         "Chapter_1/AiPath_1/in_fountTODoor_Path: must pass the tutorial customer's spot"},
        {"a queue check point gone", 1, "RoomModel_1",
         [](json& j) { ChildNamed(ChildNamed(ChildNamed(j["object"], "ShopRoomMgr"), "ShopRoom8"), "queueLine")["children"].erase(4); },
         "Chapter_1/RoomModel_1/ShopRoomMgr/ShopRoom8/queueLine/LineCheck2: missing"},
        {"too few check spots", 2, "RoomModel_2",
         [](json& j) {
             // The reference matters: a plain auto would copy the node, and the erase below would
             // change only the copy.
             auto& q = ChildNamed(ChildNamed(ChildNamed(j["object"], "ToiletsMgr"), "Toilets0"), "queueLine");
             // The shipped line has exactly the 6 spots needed, so losing a single one gives 5 and
             // triggers the finding.
             ChildNamed(q, "LineCheck")["children"].erase(0);
         },
         "Chapter_2/RoomModel_2/ToiletsMgr/Toilets0/queueLine/LineCheck: has 5 children, needs at least 6"},
        {"a wall place gone", 2, "RoomModel_2",
         [](json& j) { ChildNamed(ChildNamed(j["object"], "daditu"), "neibuqiang")["children"].erase(11); },
         "Chapter_2/RoomModel_2/daditu/neibuqiang: has 11 children"},
        {"a build-sign highlight renamed", 1, "RoomModel_1",
         [](json& j) {
             auto& lv0 = ChildNamed(ChildNamed(ChildNamed(ChildNamed(j["object"], "daditu"), "neibuqiang"), "wall10"), "LV0");
             // The node stays in place with only its name changed, which shows that the highlight
             // is looked up by name and not by position.
             ChildNamed(lv0, "buildSite")["children"][0]["name"] = "Shop10wall";
         },
         "wall10/LV0/buildSite/Shop10wall_Ui: missing"},
        {"a room off its floor", 1, "RoomModel_1",
         [](json& j) { ChildNamed(ChildNamed(j["object"], "ShopRoomMgr"), "ShopRoom6")["position"] = {16, -3.5, -32}; },
         "Chapter_1/RoomModel_1/ShopRoomMgr/ShopRoom6/queueLine/LineCheck: shop 6's queue stands at height"},
        {"food not at seat 14", 1, "RoomModel_1",
         [](json& j) {
             auto& path = ChildNamed(ChildNamed(ChildNamed(j["object"], "CanteenMgr"), "CanteenRoom"), "CanteenPath");
             ChildNamed(path, "SitPoints")["children"][14]["position"] = {0, 0, 0};
         },
         "SitPoints/p14: seat 14 must stand where the food stands"},
        {"an escalator that never crosses its floor test", 1, "Chapter_1",
         [](json& j) {
             // A scene file holds a list under "objects", while a template has a single root under
             // "object", so scene edits search the list by name. If no object matched, nothing
             // would change and the case would fail for want of its finding.
             for (auto& o : j["objects"])
                 if (o["name"] == "ElevatorMgr")
                     for (auto& s : o["children"][0]["children"]) s["components"][0]["fields"]["points"][1] = {6, 6.8, 0};
         },
         "Chapter_1/ElevatorMgr/Escalator0: track"},
        {"a second set-up component", 2, "Chapter_2",
         [](json& j) { j["objects"].push_back({{"name", "Extra"}, {"components", {{{"type", "ChapterSceneColl"}}}}}); },
         "needs exactly one"},
        {"an unknown component", 1, "Chapter1UI",
         [](json& j) { j["object"]["components"] = {{{"type", "NoSuchThing"}}}; },
         "Chapter_1/Chapter1UI: template does not parse"},
        {"a template gone", 2, "RoomModel_2", [](json& j) { j = nullptr; }, "Chapter_2/RoomModel_2: template is missing"},
        // Tap targets: an object whose tag has a tap handler needs its own collider.
        {"the toilets without a collider", 1, "RoomModel_1",
         [](json& j) { ChildNamed(ChildNamed(j["object"], "ToiletsMgr"), "Toilets1")["components"].erase(0); },
         "Chapter_1/RoomModel_1/ToiletsMgr/Toilets1: is tagged for taps and has no collider"},
        {"the vending gold marker without a collider", 2, "RoomModel_2",
         [](json& j) { ChildNamed(ChildNamed(ChildNamed(j["object"], "VendingMgr"), "VendingMachine"), "goldUI").erase("components"); },
         "Chapter_2/RoomModel_2/VendingMgr/VendingMachine/goldUI: is tagged for taps and has no collider"},
        {"a scene's board without a collider", 2, "Chapter_2",
         [](json& j) {
             // Erasing by key drops the whole component list of the second board; the cases that
             // erase index 0 remove just the first component.
             for (auto& o : j["objects"])
                 if (o["name"] == "MallBoards") o["children"][1].erase("components");
         },
         "Chapter_2/MallBoards/buildList2: is tagged for taps and has no collider"},
    };
    engine::Log::SetEnabled(false);  // the loader's own refusals
    for (const Case& c : cases) {
        const auto issues = LayoutValidator::ValidateChapter(c.chapter, Broken(c.file, c.edit));
        const std::string text = Joined(issues);
        // One edit may cause several findings, so the expected text only has to appear somewhere
        // among them. EXPECT lets the remaining cases run and still reaches the line that turns
        // logging back on, which a failed ASSERT would skip.
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
    }
    engine::Log::SetEnabled(true);
}

TEST_F(LayoutValidatorTest, EveryShopHasABrowsingSpotForEachCustomerItAdmits) {
    auto src = LayoutValidator::FromDataFolder(Shipped());
    // The next check calls this function, so the test has to stop here if it is not set.
    ASSERT_TRUE(src.maxVisitors);
    EXPECT_EQ(src.maxVisitors(1, 1), 6);  // the shipped tables' largest capacity
    // Shop id 3 claims 100 visitors and all other shops 1. The finding is expected at ShopRoom2,
    // because the room's number is one below the shop id; its 38 spots fall short of 100.
    src.maxVisitors = [](int, int shopId) -> std::optional<int> { return shopId == 3 ? 100 : 1; };
    const std::string text = Joined(LayoutValidator::ValidateChapter(1, src));
    EXPECT_NE(text.find("Chapter_1/RoomModel_1/ShopRoomMgr/ShopRoom2/ShopRoomPath/storllPath: has 38 browsing spots; the shop admits 100"),
              std::string::npos)
        << text;
}

TEST_F(LayoutValidatorTest, ChecksTheStartUpFilesOfADataFolder) {
    const auto dir = test_support::FreshTestDir("layoutvalidate");
    // Works on a copy, because the removals below would otherwise damage the shipped folder that
    // the other tests read.
    std::filesystem::copy(Shipped(), dir / "data", std::filesystem::copy_options::recursive);
    std::filesystem::remove(dir / "data" / "Scenes" / "Chapter_1.json");
    std::filesystem::remove(dir / "data" / "Resources" / "ModulesAssets" / "UIRoot.json");
    // The folder name must be spelled as it is on disk. Removing a path that does not exist is not
    // an error, so another spelling would delete nothing and the bundle finding would never
    // appear.
    std::filesystem::remove(dir / "data" / "StreamingAssets" / "AllAssetBundles" / "Andriod" / "bg1.ab");
    const std::string text = Joined(LayoutValidator::ValidateDataFolder((dir / "data").string()));
    for (const char* part : {"Scenes/Chapter_1: scene file is missing", "Resources/ModulesAssets/UIRoot.json: built-in resource is missing",
                             "bundles/bg1.ab: bundle is missing", "Chapter_1: scene file is missing"})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The executable's own check says the same and fails.
    int status = 0;
    // Needs the game executable to be built in the same build directory. It runs as a separate
    // process, so its exit status and printed text are checked in place of a list of findings.
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --validate --data-dir " +
                                                    (dir / "data").string(), status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("Scenes/Chapter_1: scene file is missing"), std::string::npos) << out;
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// Needs python3 on the path and uses the source tree, unlike the tests above. Only the exit status
// decides the result; the script's output is shown when it is not 0.
TEST(LayoutFiles, TheWrittenLayoutsAreWhatTheGeneratorMakes) {
    int status = 0;
    const std::string out = test_support::Shell("python3 " + std::string(IDLEMALL_SOURCE_DIR) + "/tools/gen_layouts.py " +
                                                    std::string(IDLEMALL_SOURCE_DIR) + " --check", status);
    EXPECT_EQ(status, 0) << out;
}

}  // namespace

// Every node, child index and count the car park, the cars, the bus and investor events and the
// thief read, reported with the node's path.
TEST_F(LayoutValidatorTest, ReportsEachBrokenCarParkPartWithItsPath) {
    // The explicit return type keeps this a reference; without it the lambda would return a copy
    // and the edits would be lost. The cases capture this helper by reference, so it must outlive
    // the list below.
    auto lotOf = [](json& scene) -> json& {
        for (auto& o : scene["objects"])
            if (o["name"] == "ParkingLotMgr") return o;
        throw std::runtime_error("no car park");
    };
    struct Case {
        const char* what;
        int chapter;
        std::string file;
        std::function<void(json&)> edit;
        std::string expected;
    };
    // Several parts ship with exactly the number required: space3 has 4 children and drops to 3,
    // the exit has 2 and drops to 1, and the lifts go from 4 to 3. Removing one child is therefore
    // enough.
    const std::vector<Case> cases = {
        {"a space path too short", 1, "Chapter_1",
         [&](json& j) { ChildNamed(ChildNamed(lotOf(j), "spaces"), "space3")["children"].erase(0); },
         "Chapter_1/ParkingLotMgr/spaces/space3: has 3 children, needs at least 4"},
        {"a space gone", 2, "Chapter_2", [&](json& j) { ChildNamed(lotOf(j), "spaces")["children"].erase(5); },
         "Chapter_2/ParkingLotMgr/spaces: has 20 children"},
        {"a drive path of the queue line gone", 1, "Chapter_1",
         [&](json& j) { ChildNamed(lotOf(j), "ParkingLotQueueLine")["children"].erase(5); },
         "Chapter_1/ParkingLotMgr/ParkingLotQueueLine: has 5 children, needs at least 6"},
        {"the exit barrier's path gone", 1, "Chapter_1",
         [&](json& j) { ChildNamed(ChildNamed(lotOf(j), "ParkingLotQueueLine"), "exit")["children"].erase(1); },
         "Chapter_1/ParkingLotMgr/ParkingLotQueueLine/exit: has 1 children, needs at least 2"},
        {"a floor component gone", 2, "Chapter_2", [&](json& j) { lotOf(j)["components"].erase(2); },
         "Chapter_2/ParkingLotMgr: has no ParkingLot_down component"},
        {"a barrier without its animator", 1, "Chapter_1",
         [&](json& j) { ChildNamed(ChildNamed(lotOf(j), "parkingAnimator"), "exitBarrier").erase("components"); },
         "Chapter_1/ParkingLotMgr/parkingAnimator/exitBarrier: has no Animator component"},
        {"a lift gone", 2, "Chapter_2", [&](json& j) { ChildNamed(lotOf(j), "lowerLifts")["children"].erase(3); },
         "Chapter_2/ParkingLotMgr/lowerLifts: has 3 children, needs at least 4"},
        {"a locked-space marker gone", 1, "Chapter_1", [&](json& j) { ChildNamed(lotOf(j), "parkingLotLvTab")["children"].erase(0); },
         "Chapter_1/ParkingLotMgr/parkingLotLvTab: has 9 children"},
        {"a bus that cannot be tapped", 1, "Car_22", [](json& j) { j["object"].erase("tag"); }, "Chapter_1/Car_22: needs the tag bus"},
        {"a car without its driver", 2, "Car_7", [](json& j) { j["object"]["components"].erase(0); },
         "Chapter_2/Car_7: has no CarAi component"},
        {"the thief without its bar", 1, "AI_Thief", [](json& j) { j["object"]["children"].erase(0); },
         "Chapter_1/AI_Thief/1: missing child 1 (the model)"},
        {"an investor that cannot be tapped", 1, "Event_Investor", [](json& j) { j["object"]["children"][0].erase("tag"); },
         "Chapter_1/Event_Investor/investor: needs the tag InvestorRole"},
        {"a car model gone", 2, "Car_20", [](json& j) { j = nullptr; }, "Chapter_2/Car_20: template is missing"},
    };
    engine::Log::SetEnabled(false);
    for (const Case& c : cases) {
        // The chapter passed here becomes the first part of the finding's path, even for car and
        // event templates whose names carry no chapter: Car_22 is reported under Chapter_1, Car_7
        // under Chapter_2.
        const std::string text = Joined(LayoutValidator::ValidateChapter(c.chapter, Broken(c.file, c.edit)));
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.what << ":\n" << text;
    }
    // The switch is global, so leaving it off would silence the log for whatever runs later in
    // this process.
    engine::Log::SetEnabled(true);
}
