#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "app/Console.h"
#include "app/GameApp.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace {

class ConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        save = std::filesystem::temp_directory_path() / ("idlemall-console-" + std::to_string(::getpid()));
        std::filesystem::remove_all(save);
        engine::World::Get().Reset();
        CommandLine cl;
        cl.dataDir = IDLEMALL_BINARY_DIR "/data";
        cl.saveDir = save.string();
        app = std::make_unique<GameApp>(cl);
        std::string error;
        ASSERT_TRUE(app->Boot(error)) << error;
    }
    void TearDown() override {
        app.reset();
        engine::World::Get().Reset();
        std::filesystem::remove_all(save);
    }
    std::string Run(const std::string& line) {
        Console c(*app);
        std::string out;
        c.Execute(line, out);
        return out;
    }
    std::filesystem::path save;
    std::unique_ptr<GameApp> app;
};

}  // namespace

TEST_F(ConsoleTest, BadCommandsAndNamesGiveOneLineAndTheGameGoesOn) {
    struct Case {
        const char* line;
        const char* expect;
    };
    for (Case c : {Case{"fly away", "unknown command 'fly'"}, Case{"wait", "wait: needs a number of seconds"},
                   Case{"wait -3", "wait: needs a number of seconds"}, Case{"tap", "tap: needs an object name"},
                   Case{"tap NoSuchThing", "tap: no active object named 'NoSuchThing'"},
                   Case{"press OnlyPanel", "press: needs a panel and a widget"},
                   Case{"show NoPanel", "show: no shown panel named 'NoPanel'"},
                   Case{"toggle A b maybe", "toggle: needs on or off"}}) {
        std::string out = Run(c.line);
        EXPECT_EQ(out.find('\n'), std::string::npos) << c.line;
        EXPECT_NE(out.find(c.expect), std::string::npos) << c.line << " -> " << out;
    }
    Console c(*app);
    std::string out;
    EXPECT_FALSE(c.Execute("quit", out));
    EXPECT_TRUE(c.Execute("# a comment", out));
    EXPECT_TRUE(out.empty());
}

TEST_F(ConsoleTest, WaitLetsGameTimePass) {
    double before = engine::Time::timeAsDouble();
    std::string out = Run("wait 2.5");
    EXPECT_NEAR(engine::Time::timeAsDouble() - before, 2.5, 1.0 / 60);
    EXPECT_NE(out.find("time 0:00:0"), std::string::npos) << out;
}

TEST_F(ConsoleTest, ScriptsReportTheLineNumberOfEachOutput) {
    auto path = save / "script.txt";
    std::filesystem::create_directories(save);
    std::ofstream(path) << "wait 1\nbogus\n\nquit\nwait 100\n";
    testing::internal::CaptureStdout();
    Console c(*app);
    EXPECT_TRUE(c.RunScript(path.string()));
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("2: unknown command 'bogus'"), std::string::npos) << printed;
    EXPECT_LT(engine::Time::timeAsDouble(), 10);  // stopped at quit
}
