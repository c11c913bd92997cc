// The executable as a user runs it: a script with a bad line is refused before the start, a
// second instance on the same save folder is turned away, a save that cannot be written is said
// in plain words with a failing exit status, SIGTERM saves and says where.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "framework/files/SaveFolderLock.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

class ProcessTest : public ::testing::Test {
protected:
    void SetUp() override { dir = test_support::FreshTestDir("process"); }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs idlemall on this test's save folder; `status` is its exit status.
    // `env` sets the environment's variables first ("env -u LC_ALL LANG=..." words).
    std::string Run(const std::string& args, int& status, const std::string& input = "", const std::string& env = "") const {
        std::string cmd = env + std::string(IDLEMALL_BINARY_DIR) + "/idlemall --release --save-dir " + (dir / "save").string() +
                          " " + args;
        if (!input.empty()) cmd = "printf '" + input + "' | " + cmd;
        int raw = 0;
        std::string out = test_support::Shell(cmd, raw);
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
    std::string Script(const std::string& text) const {
        const std::string path = (dir / "script.txt").string();
        std::ofstream(path) << text;
        return path;
    }
    fs::path dir;
};

}  // namespace

TEST_F(ProcessTest, AScriptIsCheckedWholeBeforeTheGameStarts) {
    int status = 0;
    std::string out = Run("--script " + Script("wait 1\nstatus\nwiat 5\ntoggle A B sideways\n"), status);
    EXPECT_EQ(status, 2) << out;
    EXPECT_NE(out.find("3: unknown command 'wiat'"), std::string::npos) << out;
    EXPECT_NE(out.find("4: usage: toggle PANEL WIDGET on|off"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir / "save" / "PlayerData.data")) << "the game did not start";

    out = Run("--script " + Script("wait 1\nstatus\n"), status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("save: written to"), std::string::npos) << out;
}

TEST_F(ProcessTest, ANewPlayerStartsInTheDeviceLanguage) {
    int status = 0;
    // The tutorial's first line greets a new player.
    const std::string script = Script("wait 15\nshow GameGuidePanel\n");
    std::string out = Run("--script " + script, status, "", "env -u LC_ALL -u LC_MESSAGES LANG=zh_CN.UTF-8 ");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("欢迎来到属于你的商场"), std::string::npos) << "a Simplified Chinese device: " << out;
    // The language is chosen once, for the new save: a later start keeps it whatever the device says.
    out = Run("--script " + script, status, "", "env LC_ALL=en_US.UTF-8 ");
    EXPECT_NE(out.find("欢迎来到属于你的商场"), std::string::npos) << out;

    fs::remove_all(dir / "save");
    out = Run("--script " + script, status, "", "env -u LC_ALL LC_MESSAGES=zh_TW.UTF-8 LANG=en_US.UTF-8 ");
    EXPECT_NE(out.find("歡迎來到屬於你的商場"), std::string::npos) << "LC_MESSAGES before LANG, Traditional: " << out;
    fs::remove_all(dir / "save");
    out = Run("--script " + script, status, "", "env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 ");
    EXPECT_NE(out.find("Welcome to your very own mall"), std::string::npos) << "no language: English: " << out;
}

TEST_F(ProcessTest, ASecondInstanceOnTheSameFolderIsTurnedAway) {
    SaveFolderLock other;  // what a running instance holds
    std::string error;
    ASSERT_TRUE(other.Acquire((dir / "save").string(), error)) << error;
    int status = 0;
    std::string out = Run("--script " + Script("status\n"), status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("idlemall: another idlemall is already running with the save folder"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(dir / "save" / "PlayerData.data"));
}

TEST_F(ProcessTest, ASaveThatCannotBeWrittenIsSaidAndFailsTheRun) {
    // Once the game runs, a folder with something in it takes the save's own name: no rename can
    // replace it, whoever runs this (a folder at start would be set aside by the load).
    const fs::path out = dir / "out.txt";
    FILE* in = popen((std::string(IDLEMALL_BINARY_DIR) + "/idlemall --release --save-dir " + (dir / "save").string() +
                      " > " + out.string() + " 2>&1")
                         .c_str(),
                     "w");
    ASSERT_NE(in, nullptr);
    for (int i = 0; i < 1200 && !fs::is_regular_file(dir / "save" / "PlayerData.data"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    fs::remove(dir / "save" / "PlayerData.data");
    fs::create_directories(dir / "save" / "PlayerData.data" / "x");
    std::fputs("save\nquit\n", in);
    const int raw = pclose(in);
    std::ifstream text(out);
    const std::string printed((std::istreambuf_iterator<char>(text)), {});
    EXPECT_NE(printed.find("could not write"), std::string::npos) << printed;
    EXPECT_NE(printed.find("the game is NOT saved"), std::string::npos) << printed;
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) != 0) << printed;
}

TEST_F(ProcessTest, EndOfInputAndSigtermBothSaveAndSayWhere) {
    int status = 0;
    std::string out = Run("", status, "status\\n");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("save: written to " + (dir / "save" / "PlayerData.data").string()), std::string::npos) << out;

    // A long unattended run stopped by SIGTERM.
    fs::remove_all(dir / "save");
    const std::string log = (dir / "term.txt").string();
    const std::string exe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        FILE* f = std::freopen(log.c_str(), "w", stdout);
        (void)f;
        const std::string saveDir = (dir / "save").string();
        execl(exe.c_str(), exe.c_str(), "--release", "--save-dir", saveDir.c_str(), "--minutes", "100000", nullptr);
        _exit(127);
    }
    // Wait until the game runs (its save exists), then ask it to stop.
    for (int i = 0; i < 200 && !fs::exists(dir / "save" / "PlayerData.data"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    kill(pid, SIGTERM);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0);
    std::ifstream in(log);
    std::string printed((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(printed.find("interrupted: saving and quitting"), std::string::npos) << printed;
    EXPECT_NE(printed.find("save: written to"), std::string::npos) << printed;
}

// A player who watches past the idle limit gets the hang-up slow-down, shown in the status
// line, and the next touch (on the hang-up screen) brings full speed back.
TEST_F(ProcessTest, IdleSlowDownShowsAndTheNextTouchEndsIt) {
    int status = 0;
    std::string out = Run("--script " + Script("wait 310\nstatus\npress ShutdownGamePanel CloseBtn_Btn\nstatus\n"), status);
    EXPECT_EQ(status, 0) << out;
    const size_t slow = out.find("2: time 0:05:");
    ASSERT_NE(slow, std::string::npos) << out;
    const std::string line2 = out.substr(slow, out.find('\n', slow) - slow);
    EXPECT_NE(line2.find("speed x0.01"), std::string::npos) << line2;
    const size_t back = out.find("4: time ");
    ASSERT_NE(back, std::string::npos) << out;
    const std::string line4 = out.substr(back, out.find('\n', back) - back);
    EXPECT_EQ(line4.find("speed x"), std::string::npos) << line4;
}

// `--awake`: a player who keeps touching; ten idle limits pass at full speed.
TEST_F(ProcessTest, AnAwakePlayerIsNeverSlowedDown) {
    int status = 0;
    std::string out = Run("--awake --minutes 12", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("time 0:12:00"), std::string::npos) << out;
    EXPECT_EQ(out.find("speed x"), std::string::npos) << out;
    EXPECT_NE(out.find("frame 432"), std::string::npos) << "12 minutes of 60 frames a second: 43200 frames\n" << out;
}
