// The tutorial in the running game, played as a new player would: only by what the console's
// `show GameGuidePanel` says. Chapter 1's main tutorial from the first arrival to the shop at
// level 10, after which customers keep coming without any debug switch; and chapter 2's
// introduction on a save that has just opened the second mall. Each run ends with the save's
// tutorial progress checked.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "player/SaveEnums.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"

namespace {

namespace fs = std::filesystem;

// The output of a script run by script line number ("12: text" up to the next numbered line).
std::map<int, std::string> ByLine(const std::string& out) {
    // Keyed by script line number; a line that printed nothing has no entry, so at() on it throws
    // and fails the test.
    std::map<int, std::string> lines;
    std::istringstream in(out);
    std::string l;
    // -1 means no answer has begun yet, so indented output before the first numbered line is
    // dropped.
    int current = -1;
    while (std::getline(in, l)) {
        size_t colon = l.find(": ");
        // The first ": " must follow digits only: "12: staff: 1" starts entry 12 with the text
        // "staff: 1", while "staff: 1" alone starts nothing. The colon > 0 test rejects a line
        // that begins with ": ", which has no number for stoi to read.
        bool numbered = colon != std::string::npos && colon > 0 && l.find_first_not_of("0123456789") == colon;
        if (numbered) {
            current = std::stoi(l.substr(0, colon));
            lines[current] = l.substr(colon + 2);
        } else if (current >= 0 && !l.empty() && l[0] == ' ') {
            // Only indented lines continue an answer. RunGame mixes stderr into the output, so any
            // other unnumbered line is left out rather than glued to the answer before it.
            lines[current] += "\n" + l;
        }
    }
    return lines;
}

// Element i is script line i + 1. Blank lines are kept, because dropping one would shift the
// numbers that ByLine's keys are matched against. A file that can't be opened gives an empty
// vector.
std::vector<std::string> ReadLines(const fs::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Runs the script against the save folder under dir and returns stdout and stderr together, since
// the tests also search the output for log messages. A failing exit status is recorded but the
// output is still returned, so the later checks run too.
std::string RunGame(const fs::path& dir, const fs::path& script) {
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 5 --awake --save-dir " +
                                                    (dir / "save").string() + " --script " + script.string() + " 2>&1",
                                                status);
    // Only the tail is shown on failure: of 10000 bytes, those from 6000 on.
    EXPECT_EQ(status, 0) << out.substr(out.size() > 4000 ? out.size() - 4000 : 0);
    return out;
}

// Reads back the save the game left under dir. It returns null when reading fails, so callers
// assert the pointer before using it.
std::shared_ptr<Vantor::PlayerData> LoadSave(const fs::path& dir) {
    bool ok = false;
    auto data = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
    return ok ? data : nullptr;
}

// A step counts as done only if its entry exists and is true; a missing dictionary or a missing
// entry both mean not done.
bool Done(const Vantor::PlayerData& d, int step) {
    if (!d.gameGuideRate) return false;
    auto v = Vantor::DictFind(*d.gameGuideRate, step);
    return v && *v;
}

// Every tap, press or hold of the script is what the `show GameGuidePanel` before it suggested.
void ExpectEachActionWasSuggested(const std::vector<std::string>& script, const std::map<int, std::string>& out) {
    // The latest overlay reading not yet acted on. Each checked action empties it, so a second
    // action without a new show finds no suggestion and fails.
    std::string lastShow;
    for (size_t i = 0; i < script.size(); ++i) {
        const std::string& cmd = script[i];
        const int number = static_cast<int>(i) + 1;
        auto it = out.find(number);
        if (cmd == "show GameGuidePanel") {
            // A show without an answer leaves the reading empty, which makes the next action fail.
            lastShow = it == out.end() ? "" : it->second;
            continue;
        }
        std::string suggestion;
        // rfind with position 0 is a prefix test. A press must appear in the reading word for word
        // and a tap behind "-> ". A hold of the upgrade button is matched against the overlay's
        // press line that offers holding as the alternative, because the hold command itself
        // carries other text.
        if (cmd.rfind("press ", 0) == 0) suggestion = cmd;
        else if (cmd.rfind("tap ", 0) == 0) suggestion = "-> " + cmd;
        else if (cmd.rfind("hold GameGuidePanel UpRoom_Nbtn", 0) == 0) suggestion = "press GameGuidePanel UpRoom_Nbtn (or hold it";
        // Commands such as wait or panels are not checked and keep the reading, so a wait may
        // stand between a show and its action.
        if (suggestion.empty()) continue;
        EXPECT_NE(lastShow.find(suggestion), std::string::npos)
            << "line " << number << " (" << cmd << ") was not what the overlay said:\n" << lastShow;
        // This must come before it is dereferenced below. A failure leaves only this helper; the
        // calling test goes on.
        ASSERT_NE(it, out.end()) << "line " << number;
        EXPECT_EQ(it->second.find("no such"), std::string::npos) << "line " << number << ": " << it->second;
        EXPECT_EQ(it->second.find("covers it"), std::string::npos) << "line " << number << ": " << it->second;
        lastShow.clear();  // one action per reading
    }
}

TEST(TutorialScenario, ANewPlayerFollowingTheOverlayFinishesChapterOnesTutorialAndTheMallPlaysOn) {
    const fs::path dir = test_support::FreshTestDir("tutorial-scenario-1");
    const fs::path script = fs::path(IDLEMALL_SOURCE_DIR) / "tests/app/TutorialChapterOne.script";
    const std::vector<std::string> lines = ReadLines(script);
    // Also catches a script that could not be read: with no lines, the index n - 4 below would be
    // negative.
    ASSERT_GT(lines.size(), 100u);
    const std::string out = RunGame(dir, script);
    const auto byLine = ByLine(out);
    ExpectEachActionWasSuggested(lines, byLine);

    const int n = static_cast<int>(lines.size());
    ASSERT_EQ(lines[n - 4], "panels");
    EXPECT_EQ(byLine.at(n - 3).find("GameGuidePanel"), std::string::npos) << "the overlay is gone: " << byLine.at(n - 3);
    const std::string agents = byLine.at(n - 1);
    ASSERT_EQ(agents.rfind("customers: ", 0), 0u) << agents;
    // "customers: " is 11 characters long, so the number starts at 11; the prefix check above
    // makes sure stoi meets the expected text.
    EXPECT_GT(std::stoi(agents.substr(11)), 5) << "customers keep coming without --debug\n" << agents;
    // Searched in the raw output, because ByLine drops unindented log lines.
    for (const char* log : {"新手引导打点-1-1_12", "新手引导打点-1-2_3", "新手引导打点-1-2_12", "新手引导打点-1-3_16"})
        EXPECT_NE(out.find(log), std::string::npos) << log;
    EXPECT_EQ(out.find("not found, skipped"), std::string::npos) << "every hand found its target";
    EXPECT_EQ(out.find("camera move skipped"), std::string::npos);

    auto save = LoadSave(dir);
    ASSERT_TRUE(save);
    // The second test starts its save from this same value, so the two must change together.
    EXPECT_EQ(save->CurGameGuide, 5);
    for (int s : {1, 2, 3, 4}) EXPECT_TRUE(Done(*save, s)) << s;
    fs::remove_all(dir);
}

TEST(TutorialScenario, EnteringTheSecondMallRunsItsIntroductionOnceAndLeavesNoOverlay) {
    const fs::path dir = test_support::FreshTestDir("tutorial-scenario-2");
    {
        // A player who has finished the first mall's tutorial and just opened the second mall.
        Vantor::PlayerData d;
        d.Init();
        d.AddChapter(2);
        d.curChapter = 2;
        // The progress the first test finds at the end of chapter 1, so the game takes the first
        // tutorial as finished.
        d.CurGameGuide = 5;
        fs::create_directories(dir / "save");
        // Written before the game starts, to the path LoadSave later reads, so the run begins from
        // this save and replaces it with its own.
        ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary((dir / "save" / "PlayerData.data").string(), &d));
    }
    std::ofstream(dir / "s.txt") << "wait 6\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "show GameGuidePanel\npress GameGuidePanel Bg_btn\n"
                                    "panels\nsave\nstand-ins\n";
    const std::string out = RunGame(dir, dir / "s.txt");
    const auto byLine = ByLine(out);
    // The script is read back from disk so that the same check serves a written script and a
    // stored one.
    ExpectEachActionWasSuggested(ReadLines(dir / "s.txt"), byLine);
    EXPECT_NE(byLine.at(2).find("Welcome to your second mall"), std::string::npos) << byLine.at(2);
    EXPECT_EQ(byLine.at(14).find("GameGuidePanel"), std::string::npos) << "the overlay is gone: " << byLine.at(14);
    EXPECT_NE(byLine.at(14).find("MainMenuPanel"), std::string::npos) << "the HUD is back: " << byLine.at(14);
    EXPECT_EQ(byLine.at(16).find("IGuideMgr"), std::string::npos) << "the real tutorial serves the game";
    auto save = LoadSave(dir);
    ASSERT_TRUE(save);
    // Progress has moved on from the 5 put into the save, and step 10 is marked done beside it.
    EXPECT_EQ(save->CurGameGuide, 11);
    EXPECT_TRUE(Done(*save, 10));
    fs::remove_all(dir);
}

}  // namespace
