// The game is the same game for one seed and one player: chapter one's tutorial played twice
// through the console, from a new save on a frozen wall clock, ends both times on the same
// save, byte for byte, and the same answers from the console on the way.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/Clock.h"
#include "support/ProcessState.h"
#include "support/ScratchDir.h"

namespace {

namespace fs = std::filesystem;

struct Played {
    std::string answers;
    std::vector<char> save;
};

Played Play(const fs::path& saves, const std::vector<std::string>& script) {
    test_support::ResetProcessState();
    engine::Clock::Set(engine::DateTime(2024, 3, 1, 9, 30, 0));
    Played out;
    {
        CommandLine cl;
        cl.dataDir = std::string(IDLEMALL_BINARY_DIR) + "/data";
        cl.saveDir = saves.string();
        cl.seed = 5;
        cl.awake = true;
        GameApp app(cl);
        std::string error;
        EXPECT_TRUE(app.Boot(error)) << error;
        Console console(app);
        for (const std::string& line : script) {
            if (line.empty() || line[0] == '#') continue;
            std::string answer;
            console.Execute(line, answer);
            // The save folder is the one thing the runs do not share.
            for (size_t at; (at = answer.find(saves.string())) != std::string::npos;)
                answer.replace(at, saves.string().size(), "SAVES");
            out.answers += line + "\n" + answer + "\n";
        }
        app.Shutdown();
    }
    std::ifstream in(saves / "PlayerData.data", std::ios::binary);
    out.save.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    test_support::ResetProcessState();
    engine::Clock::UseSystem();
    return out;
}

}  // namespace

TEST(Determinism, OneSeedAndOneScriptEndOnTheSameSave) {
    const fs::path dir = test_support::FreshTestDir("determinism");
    std::vector<std::string> script;
    {
        std::ifstream in(fs::path(IDLEMALL_SOURCE_DIR) / "tests/app/TutorialChapterOne.script");
        for (std::string l; std::getline(in, l);) script.push_back(l);
    }
    ASSERT_GT(script.size(), 100u);
    script.push_back("map");
    const Played first = Play(dir / "first", script);
    const Played second = Play(dir / "second", script);
    fs::remove_all(dir);
    ASSERT_GT(first.save.size(), 1000u);
    // The run did play: the tutorial ended and customers came.
    EXPECT_NE(first.answers.find("agents\ncustomers: "), std::string::npos) << first.answers.substr(0, 2000);
    EXPECT_EQ(first.answers, second.answers);
    EXPECT_TRUE(first.save == second.save) << "the saves differ";
}
