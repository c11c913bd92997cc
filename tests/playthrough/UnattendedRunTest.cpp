// `--minutes N` as a user runs it: the progress line every game minute, and a word whenever the
// game waits for the player; `--awake` collects the welcome-back screen as a player would.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Clock.h"
#include "tests/playthrough/Constants.h"
#include "tests/playthrough/PlayThrough.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/Shell.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string RunMinutes(const std::string& save, const std::string& flags) {
    int status = 0;
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 3 --save-dir " + save +
                                                    " " + flags + " 2>&1",
                                                status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

// A returning player's save, and the flag that starts the game an hour after it was written.
std::string ReturningSave(const fs::path& dir) {
    fs::create_directories(dir / "save");
    fs::copy_file(playthrough::FixtureSave("four_shops"), dir / "save" / "PlayerData.data");
    const double sinceWritten = (engine::Clock::Now() - playthrough::FixtureClock()).TotalSeconds();
    return (dir / "save").string() + " --clock-offset " + std::to_string(static_cast<long long>(3600 - sinceWritten));
}

TEST(UnattendedRun, ANewSaveSaysItWaitsForTheTutorialAndPrintsTheProgressLineEveryMinute) {
    const fs::path dir = test_support::FreshTestDir("unattended-new");
    const std::string out = RunMinutes((dir / "save").string(), "--minutes 2");
    EXPECT_TRUE(Has(out, "waiting for the player: the tutorial (tutorial dialog: \"")) << out;
    EXPECT_TRUE(Has(out, "press GameGuidePanel Bg_btn)")) << out;
    EXPECT_TRUE(Has(out, "time 0:01:00  scene Chapter_1  frame 3600  gold 60  revenue/min ")) << out;
    EXPECT_TRUE(Has(out, "time 0:02:00  scene Chapter_1  frame 7200  gold 60  revenue/min ")) << out;
    EXPECT_TRUE(Has(out, "  customers ")) << out;
    fs::remove_all(dir);
}

TEST(UnattendedRun, AReturningSaveSaysTheWelcomeBackScreenHoldsTheMallBack) {
    const fs::path dir = test_support::FreshTestDir("unattended-back");
    const std::string out = RunMinutes(ReturningSave(dir), "--minutes 0.1");
    EXPECT_TRUE(Has(out, "waiting for the player: the welcome-back screen (the mall runs at x0.01")) << out;
    EXPECT_TRUE(Has(out, "--awake collects it")) << out;
    EXPECT_FALSE(Has(out, "collects the offline earnings")) << out;
    fs::remove_all(dir);
}

TEST(UnattendedRun, AwakeCollectsTheWelcomeBackScreenAndTheMallRunsAtFullSpeed) {
    const fs::path dir = test_support::FreshTestDir("unattended-awake");
    const std::string out = RunMinutes(ReturningSave(dir), "--awake --minutes 1");
    EXPECT_TRUE(Has(out, "the player collects the offline earnings (")) << out;
    EXPECT_TRUE(Has(out, "time 0:01:00  scene Chapter_1  frame 3600  gold ")) << "full speed after the collection\n" << out;
    EXPECT_FALSE(Has(out, "waiting for the player: the welcome-back screen")) << out;
    fs::remove_all(dir);
}

// An hour on a busy mall: the routine messages (the pool's clean-up every two minutes, the
// quality level, the notch check, the language loaded) are said at information level, and a
// healthy run logs no error line at all.
TEST(UnattendedRun, AnHourOnABusyMallLogsNoErrorLine) {
    const fs::path dir = test_support::FreshTestDir("unattended-soak");
    fs::create_directories(dir / "save");
    fs::copy_file(playthrough::FixtureSave("ten_shops"), dir / "save" / "PlayerData.data");
    const std::string out = RunMinutes((dir / "save").string(), "--awake --minutes 60");
    EXPECT_TRUE(Has(out, "time 1:00:00  scene Chapter_1")) << out;
    for (const char* routine : {"开始清理池子", "当前游戏质量：", "刘海屏检测：", "加载多语言成功"}) {
        SCOPED_TRACE(routine);
        EXPECT_TRUE(Has(out, std::string("[info] ") + routine)) << out;
    }
    std::string errors;
    for (size_t at = out.find("[error]"); at != std::string::npos; at = out.find("[error]", at + 1))
        errors += out.substr(at, out.find('\n', at) - at) + "\n";
    EXPECT_EQ(errors, "");
    fs::remove_all(dir);
}

}  // namespace
