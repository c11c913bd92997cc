// The outside services as a player meets them: the console's ads and billing commands through a
// script, and the analytics file the game writes in its save folder (none with --no-analytics).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/ScratchDir.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;

std::string RunGame(const fs::path& dir, const std::string& script, const std::string& extra = "") {
    return test_support::RunScript(dir, script, "--seed 3 " + extra);
}

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(ServicesScenario, ConsoleChoosesTheNextAdvertAndPurchaseAndSaysSo) {
    const fs::path dir = test_support::FreshTestDir("services-scenario");
    const std::string out = RunGame(dir, "ads skip\nbilling pending\nwait 1\nads\n");
    EXPECT_NE(out.find("ads: the next advert is closed early: no reward"), std::string::npos) << out;
    EXPECT_NE(out.find("billing: the next purchase stays pending, then completes 3 s later"), std::string::npos);
    EXPECT_NE(out.find("ads: the next advert is closed early: no reward; SDK InitializSuccess"), std::string::npos);
    // What a new player's start sent, one JSON object a line.
    const std::string analytics = Read(dir / "save" / "analytics.jsonl");
    EXPECT_NE(analytics.find("{\"name\":\"NewUser\""), std::string::npos) << analytics;
    fs::remove_all(dir);
}

TEST(ServicesScenario, NoAnalyticsFlagWritesNoFile) {
    const fs::path dir = test_support::FreshTestDir("services-noanalytics");
    RunGame(dir, "wait 1\n", "--no-analytics");
    EXPECT_TRUE(fs::exists(dir / "save"));
    EXPECT_FALSE(fs::exists(dir / "save" / "analytics.jsonl"));
    fs::remove_all(dir);
}

}  // namespace
