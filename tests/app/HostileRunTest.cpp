// The executable in a hostile save folder and a hostile terminal: a FIFO, a link (dangling, or to
// a file outside the folder) or a directory at the saves' temporary names and at the analytics
// file never freezes it, nothing outside the folder changes, and SIGTERM still ends it at once
// with the save written; SIGHUP, SIGPIPE, SIGINT and SIGTERM each end it with the final save; a
// linked save is refused at start; a clock set back and set right pays no time away.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "support/ProcessState.h"
#include "support/Shell.h"
#include "support/ScratchDir.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string kExe = std::string(IDLEMALL_BINARY_DIR) + "/idlemall";

std::string ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

bool IsRegular(const fs::path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

// Waits for `done` up to a bound far beyond any healthy run (a hang, not a slow machine, fails).
bool WaitFor(const std::function<bool()>& done, double seconds = 60) {
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// The game started on its own: stdout to `out` (or to the write end `outFd`), stderr to `err`.
class Game {
public:
    Game(const std::vector<std::string>& args, const fs::path& out, const fs::path& err, int outFd = -1) {
        pid_ = fork();
        if (pid_ != 0) return;
        int o = outFd >= 0 ? outFd : ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(o, STDOUT_FILENO);
        ::dup2(e, STDERR_FILENO);
        int in = ::open("/dev/null", O_RDONLY);
        ::dup2(in, STDIN_FILENO);
        std::vector<char*> argv{const_cast<char*>(kExe.c_str())};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(kExe.c_str(), argv.data());
        _exit(127);
    }
    ~Game() {
        if (pid_ > 0 && !ended_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    bool Started() const { return pid_ > 0; }
    void Signal(int sig) const { ::kill(pid_, sig); }
    // The raw wait status, or none when the game does not end within the bound (it is then killed).
    std::optional<int> Wait(double seconds = 20) {
        int raw = 0;
        const bool ended = WaitFor([&] { return ::waitpid(pid_, &raw, WNOHANG) == pid_; }, seconds);
        if (!ended) return std::nullopt;
        ended_ = true;
        return raw;
    }

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};

// The progress line of the first game minute of an unattended run.
constexpr const char* kFirstMinute = "time 0:01:00";

std::vector<std::string> UnattendedRun(const fs::path& save) {
    return {"--save-dir", save.string(), "--seed", "5", "--minutes", "100000"};
}

// The graph the game saved last, read back.
std::shared_ptr<Vantor::PlayerData> Saved(const fs::path& file) {
    bool ok = false;
    auto graph = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>(file.string(), ok);
    return ok ? graph : nullptr;
}

class HostileRun : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        dir = test_support::FreshTestDir("hostile");
        save = dir / "save";
        outside = dir / "outside";
        fs::create_directories(save);
        fs::create_directories(outside);
        std::ofstream(outside / "x.data") << "outside";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
        test_support::ResetProcessState();
    }
    // The outside folder as it was made: one file, untouched.
    void ExpectOutsideUnchanged() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(outside)) names.push_back(e.path().filename().string());
        EXPECT_EQ(names, std::vector<std::string>{"x.data"});
        EXPECT_EQ(ReadText(outside / "x.data"), "outside");
    }
    fs::path dir, save, outside;
};

enum class Intruder { Fifo, DanglingLink, LinkOutside, Directory };
const char* Name(Intruder k) {
    switch (k) {
        case Intruder::Fifo: return "FIFO";
        case Intruder::DanglingLink: return "dangling link";
        case Intruder::LinkOutside: return "link to an outside file";
        case Intruder::Directory: return "directory";
    }
    return "";
}

}  // namespace

TEST_F(HostileRun, IntrudersAtTheTemporaryNamesAndTheAnalyticsFileNeitherFreezeNorLeakOut) {
    const std::vector<std::string> temps{"PlayerData.data.tmp", "PlayerBackUpData.data.tmp"};
    for (Intruder kind : {Intruder::Fifo, Intruder::DanglingLink, Intruder::LinkOutside, Intruder::Directory}) {
        SCOPED_TRACE(Name(kind));
        fs::remove_all(save);
        fs::create_directories(save);
        int n = 0;
        auto plant = [&](const fs::path& at) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(at, ec)) && !fs::is_directory(fs::symlink_status(at, ec))) fs::remove(at);
            switch (kind) {
                case Intruder::Fifo: ::mkfifo(at.c_str(), 0644); break;
                case Intruder::DanglingLink: fs::create_symlink(outside / ("absent" + std::to_string(n++)), at, ec); break;
                case Intruder::LinkOutside: fs::create_symlink(outside / "x.data", at, ec); break;
                case Intruder::Directory: fs::create_directories(at / "inside", ec); break;
            }
        };
        for (const auto& t : temps) plant(save / t);
        plant(save / "analytics.jsonl");
        Game game(UnattendedRun(save), dir / "out.txt", dir / "err.txt");
        ASSERT_TRUE(game.Started());
        // Both files written means both writers got past what stood at their names at start.
        ASSERT_TRUE(WaitFor([&] { return IsRegular(save / "PlayerData.data") && IsRegular(save / "PlayerBackUpData.data"); }))
            << ReadText(dir / "err.txt");
        // Planted again while the game runs: the next writes of both files clear them.
        for (const auto& t : temps) plant(save / t);
        const bool cleared = WaitFor([&] {
            for (const auto& t : temps) {
                std::error_code ec;
                const auto type = fs::symlink_status(save / t, ec).type();
                if (type != fs::file_type::not_found && type != fs::file_type::regular) return false;
            }
            return true;
        });
        EXPECT_TRUE(cleared) << ReadText(dir / "err.txt");
        game.Signal(SIGTERM);
        const auto status = game.Wait();
        ASSERT_TRUE(status) << "the game did not end after SIGTERM";
        ASSERT_TRUE(WIFEXITED(*status));
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        const std::string out = ReadText(dir / "out.txt"), err = ReadText(dir / "err.txt");
        EXPECT_NE(out.find("save: written to " + (save / "PlayerData.data").string()), std::string::npos) << out;
        EXPECT_TRUE(Saved(save / "PlayerData.data"));
        EXPECT_TRUE(Saved(save / "PlayerBackUpData.data"));
        ExpectOutsideUnchanged();
        // The analytics file is given up once, and the run goes on without it.
        size_t reports = 0;
        for (size_t at = err.find("统计事件文件写入失败"); at != std::string::npos; at = err.find("统计事件文件写入失败", at + 1))
            ++reports;
        EXPECT_EQ(reports, 1u) << err;
        if (kind == Intruder::Directory) {
            int aside = 0;
            for (const auto& e : fs::directory_iterator(save))
                if (e.path().filename().string().find(".tmp.bad-") != std::string::npos) ++aside;
            EXPECT_GE(aside, 2) << "each directory moved aside";
        }
    }
}

// Each stop signal ends the run the way `quit` does: the final save is written (it stamps the
// time the player left, which no regular save does) and the process exits normally. The output
// closed under the game (SIGPIPE) does not kill it either.
TEST_F(HostileRun, SighupSigpipeSigintAndSigtermEachLeaveTheFinalSave) {
    for (int sig : {SIGHUP, SIGPIPE, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(sig));
        fs::remove_all(save);
        fs::remove(dir / "out.txt");  // the wait below reads this run's lines only
        int pipeFds[2] = {-1, -1};
        // Close-on-exec: the game holds the write end only (as stdout), so closing ours leaves no reader.
        if (sig == SIGPIPE) {
            ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        }
        Game game(UnattendedRun(save), dir / "out.txt", dir / "err.txt", pipeFds[1]);
        ASSERT_TRUE(game.Started());
        if (sig == SIGPIPE) ::close(pipeFds[1]);
        // The mall runs (its first game minute is printed): from then on a quit stamps the time
        // the player left.
        std::string piped;
        auto running = [&] {
            if (sig != SIGPIPE) return ReadText(dir / "out.txt").find(kFirstMinute) != std::string::npos;
            pollfd p{pipeFds[0], POLLIN, 0};
            char buf[4096];
            if (::poll(&p, 1, 20) > 0) {
                const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
                if (n > 0) piped.append(buf, static_cast<size_t>(n));
            }
            return piped.find(kFirstMinute) != std::string::npos;
        };
        ASSERT_TRUE(WaitFor(running)) << ReadText(dir / "err.txt");
        const engine::DateTime sent = engine::Clock::Now();
        if (sig == SIGPIPE)
            ::close(pipeFds[0]);  // `idlemall | head -n 1`: the reader is gone, the next line hits a closed pipe
        else
            game.Signal(sig);
        const auto status = game.Wait();
        ASSERT_TRUE(status) << "the game did not end";
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << (WIFSIGNALED(*status) ? WTERMSIG(*status) : 0);
        EXPECT_EQ(WEXITSTATUS(*status), 0);
        auto graph = Saved(save / "PlayerData.data");
        ASSERT_TRUE(graph);
        auto mall = graph->Chapter(1);
        ASSERT_TRUE(mall && mall->OfflineSave);
        EXPECT_GE(mall->OfflineSave->LastOfflineTime, sent) << "the quit's stamp is in the last save";
        if (sig != SIGPIPE) {
            const std::string out = ReadText(dir / "out.txt");
            EXPECT_NE(out.find("interrupted: saving and quitting"), std::string::npos) << out;
            EXPECT_NE(out.find("save: written to"), std::string::npos) << out;
        }
    }
}

// A second game on the folder is refused for as long as the first runs, whatever is deleted
// inside the folder meanwhile.
TEST_F(HostileRun, TheSingleInstanceGuardSurvivesAnyFileDeletedInTheFolder) {
    Game first(UnattendedRun(save), dir / "out.txt", dir / "err.txt");
    ASSERT_TRUE(first.Started());
    ASSERT_TRUE(WaitFor([&] { return IsRegular(save / "PlayerData.data"); }));
    for (const auto& e : fs::directory_iterator(save))
        if (e.path().extension() == ".lock") fs::remove(e.path());
    int status = 0;
    const std::string out = test_support::Shell(kExe + " --release --save-dir " + save.string() + " --minutes 1", status);
    EXPECT_NE(out.find("another idlemall is already running with the save folder"), std::string::npos) << out;
    EXPECT_NE(status, 0);
    first.Signal(SIGTERM);
    ASSERT_TRUE(first.Wait());
}

TEST_F(HostileRun, ALinkedSaveIsRefusedAtStartAndItsTargetKept) {
    std::ofstream(outside / "real.data") << "theirs";
    fs::create_symlink(outside / "real.data", save / "PlayerData.data");
    int status = 0;
    const std::string out = test_support::Shell(kExe + " --release --save-dir " + save.string() + " --minutes 1", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << out;
    EXPECT_NE(out.find("idlemall: the save file " + (save / "PlayerData.data").string() + " is a symbolic link (to " +
                       (outside / "real.data").string() + ")"),
              std::string::npos)
        << out;
    EXPECT_EQ(ReadText(outside / "real.data"), "theirs");
    EXPECT_TRUE(fs::is_symlink(save / "PlayerData.data")) << "the link is left as it was";
}

// Played with the clock set back a day, quit, started with the clock right: the player was not
// away, so no earnings are offered. Three hours on, they are, and paying them adds gold.
TEST_F(HostileRun, AClockSetBackThenSetRightPaysNoTimeAwayAndSetForwardPays) {
    const std::string flags = "--debug --awake --seed 3 --no-analytics ";
    test_support::RunScript(dir, "wait 600\n", flags);
    const std::string back = test_support::RunScript(dir, "wait 600\npanels\n", flags + "--clock-offset -86400");
    EXPECT_FALSE(test_support::Has(test_support::AnswerLine(back, 2), "OfflineEarningsPanel")) << back;
    const std::string right = test_support::RunScript(dir, "wait 6\npanels\n", flags);
    EXPECT_TRUE(test_support::Has(test_support::AnswerLine(right, 2), "MainMenuPanel")) << right;
    EXPECT_FALSE(test_support::Has(test_support::AnswerLine(right, 2), "OfflineEarningsPanel")) << right;
    const std::string forward = test_support::RunScript(
        dir, "wait 6\npanels\nstatus\npress OfflineEarningsPanel Continue_btn\nstatus\n", flags + "--clock-offset 10800");
    EXPECT_TRUE(test_support::Has(test_support::AnswerLine(forward, 2), "OfflineEarningsPanel")) << forward;
    auto gold = [&](int line) {
        const std::string l = test_support::AnswerLine(forward, line);
        const size_t at = l.find("gold ");
        return at == std::string::npos ? -1LL : std::stoll(l.substr(at + 5));
    };
    EXPECT_GT(gold(5), gold(3)) << forward;
}
