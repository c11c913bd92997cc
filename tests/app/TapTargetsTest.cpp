// Every tapped object of both malls is reached by a tap from the chapter camera at its screen
// position (not the HUD, not a neighbour), and the console's `tap` and `press` say what they
// reached: the object and its tag, the panel widget a finger met, or that nothing is there.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "framework/files/BinarySerializHelp.h"
#include "player/ChapterData.h"
#include "player/PlayerData.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"
#include "support/TutorialDone.h"

namespace {

namespace fs = std::filesystem;

// The executable's answers by script line.
std::map<int, std::string> RunScript(const fs::path& dir, const std::string& script, int& status, const std::string& extra = "") {
    std::ofstream(dir / "script.txt") << script;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 4 --headless --save-dir " +
                                                    (dir / "save").string() + " --script " + (dir / "script.txt").string() + extra +
                                                    " 2>/dev/null",
                                                status);
    std::map<int, std::string> byLine;
    std::istringstream in(out);
    int current = 0;
    for (std::string line; std::getline(in, line);) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos && colon > 0 && line.find_first_not_of("0123456789") == colon) {
            current = std::stoi(line.substr(0, colon));
            byLine[current] = line.substr(colon + 2);
        } else if (current && !(line.size() > 1 && line[0] == '[' && line.find("] ") != std::string::npos)) {
            // The log's own lines ("[info] ...", on stderr) come between the answers as they
            // are written; an answer's further lines are its own.
            byLine[current] += "\n" + line;
        }
    }
    return byLine;
}

// A rich mall with every room built (the debug console's gold and stars; builds twice, as a room
// unlocks the next).
std::string BuildEverything() {
    std::string s = "wait 6\npress LogPanel SmallPanel\npress LogPanel DevelopBtn\n";
    for (int i = 0; i < 12; ++i) s += "press LogPanel 加金币\n";
    s += "press LogPanel 加星\npress LogPanel CloseBtn\n";
    for (int round = 0; round < 2; ++round) {
        for (int k = 1; k <= 10; ++k) s += "build " + std::to_string(k) + "\nwait 4\n";
        s += "build wc\nwait 4\nbuild canteen\nwait 4\nbuild vending\nwait 4\n";
    }
    return s + "wait 60\n";
}

struct Target {
    const char* object;
    const char* tag;
    const char* panel;  // the panel the tap opens ("" none)
    const char* close;  // its close button
};

// Each target tapped on its own: tap, the panels shown, the panel closed again.
void ExpectEveryTargetReached(int chapter, const fs::path& dir) {
    const std::vector<Target> targets = {
        {"goldUI", "vendingUI", "", ""},
        {"ShopRoom3", "ShopRoom", "StoreRoomPanel", "Close_btn"},
        {"Toilets0", "ToiletsRoom", "ToiletsPanel", "Close_btn"},
        {"Toilets1", "ToiletsRoom", "ToiletsPanel", "Close_btn"},
        {"CanteenRoom", "Canteen", "FoodCourtPanel", "Close_btn"},
        {"VendingMachine", "vending", "VendingMPanel", "CloseBtn_Btn"},
        {"ParkingLot", "ParkingLot", "ParkingLotPanel", "Close_btn"},
        {"Billboard", "Billboard", "ParkingLotPanel", "Close_btn"},
        {"vipRoom", "buildList", "MallManagtPanel", "CloseBtn_Btn"},
        {"buildList2", "buildList", "MallManagtPanel", "CloseBtn_Btn"},
        {"buildList", "buildList", "MallManagtPanel", "CloseBtn_Btn"},
    };
    std::string script = BuildEverything();
    int line = 0;
    for (char c : script) line += c == '\n';
    std::map<std::string, int> tapLine;
    for (const Target& t : targets) {
        script += std::string("tap ") + t.object + "\npanels\n";
        tapLine[t.object] = line + 1;
        line += 2;
        if (*t.panel) {
            // Closing glides the camera back; the next tap waits for it, as a finger would.
            script += std::string("press ") + t.panel + " " + t.close + "\nwait 2\n";
            line += 2;
        }
    }
    int status = 0;
    const auto out = RunScript(dir, script, status, " --awake --debug");
    std::string all;
    for (const auto& [n, text] : out) all += std::to_string(n) + ": " + text + "\n";
    for (const Target& t : targets) {
        const int n = tapLine[t.object];
        const std::string hit = out.count(n) ? out.at(n) : "";
        EXPECT_EQ(hit, std::string("tap ") + t.object + ": hit " + t.object + " (" + t.tag + ")") << "chapter " << chapter << "\n"
                                                                                                  << (getenv("TAP_DUMP") ? all : "");
        if (*t.panel) {
            EXPECT_NE(out.count(n + 1) ? out.at(n + 1).find(t.panel) : std::string::npos, std::string::npos)
                << "chapter " << chapter << ": tap " << t.object << " opens " << t.panel;
        }
    }
}

TEST(TapTargets, EveryTappedObjectOfTheFirstMallIsReachedByATap) {
    const auto dir = test_support::FreshTestDir("taptargets-1");
    ExpectEveryTargetReached(1, dir);
    fs::remove_all(dir);
}

TEST(TapTargets, EveryTappedObjectOfTheSecondMallIsReachedByATap) {
    const auto dir = test_support::FreshTestDir("taptargets-2");
    fs::create_directories(dir / "save");
    Vantor::PlayerData data;
    data.Init();
    data.AddChapter(2);
    data.curChapter = 2;
    data.moduleRequest->curChapterID = 2;
    // Gold to multiply: the debug console's gold button multiplies what the mall holds.
    (*Vantor::DictFind(*data.chapterData, int32_t{2}))->StoreGold(engine::BigInteger(int64_t{1000}));
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary((dir / "save" / "PlayerData.data").string(), &data));
    ExpectEveryTargetReached(2, dir);
    fs::remove_all(dir);
}

// `tap` fails, saying why, when it reaches nothing, an object a tap does nothing to, a
// neighbour, or a panel's widget; `press` on the hang-up screen says the touch woke the mall.
TEST(TapTargets, TapAndPressSayWhatTheyReached) {
    const auto dir = test_support::FreshTestDir("taptargets-answers");
    ASSERT_TRUE(test_support::WriteTutorialDoneSave(dir / "save"));
    const std::string script =
        "wait 6\n"
        "tap Main Camera\n"            // 2: nothing under it
        "tap DoorPoint\n"              // 3: nothing there either
        "tap ShopRoom0\n"              // 4: the shop
        "press StoreRoomPanel Close_btn\nwait 2\n"  // 5, 6
        "press MainMenuPanel Task_btn\n"  // 7: the quests, over the whole screen
        "tap ShopRoom0\n"              // 8: the finger meets the quest panel
        "wait 305\n"                   // 9: the idle watch opens the hang-up screen
        "panels\n"                     // 10
        "press ShutdownGamePanel CloseBtn_Btn\n"  // 11: the touch itself wakes the mall
        "status\n";                    // 12
    int status = 0;
    const auto out = RunScript(dir, script, status);
    EXPECT_NE(status, 0) << "failed taps fail the script";
    EXPECT_EQ(out.at(2), "tap Main Camera: nothing there (the ray hit no collider)");
    EXPECT_EQ(out.at(3), "tap DoorPoint: nothing there (the ray hit no collider)");
    EXPECT_EQ(out.at(4), "tap ShopRoom0: hit ShopRoom0 (ShopRoom)");
    EXPECT_EQ(out.at(8), "tap ShopRoom0: landed on the panel widget QuestPanel BG_btn (pressed), not on ShopRoom0");
    EXPECT_NE(out.at(10).find("ShutdownGamePanel"), std::string::npos) << out.at(10);
    EXPECT_EQ(out.at(11), "press ShutdownGamePanel CloseBtn_Btn: the touch woke the mall (ShutdownGamePanel closed)");
    EXPECT_EQ(out.at(12).find("speed x"), std::string::npos) << "full speed again: " << out.at(12);
    fs::remove_all(dir);
}

}  // namespace
