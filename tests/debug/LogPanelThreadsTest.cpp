// Logs written on other threads (the save writer's worker, a library's thread) reach the debug
// console only through its queue, taken in on the main thread. (The queue alone runs under
// ThreadSanitizer in threads/.)
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>
#include "app/Registrations.h"

#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include "debug/DebugConsole.h"
#include "debug/LogPanelMgr.h"
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/UIMgrLoader.h"
#include "tests/support/ScratchDir.h"

namespace {

// Builds the shipped console in debug mode and lets several threads write to the engine log while
// the main thread runs frames. The workers touch nothing but the log; the manager and its list are
// used by the main thread alone, inside a world step or after the workers have been joined. SetUp
// prepares the data path and the registrations before the template is instantiated.
class LogFromThreads : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = test_support::FreshTestDir("debug-threads");
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::World::Get().Reset();
        Vantor::GameConfig::ResetForTests();
        Vantor::GameConfig::ForceModel(Vantor::GameModel::Debug);
        RegisterGameFolders();
        DebugConsole::Register();
        std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/Resources/ModulesAssets/LogPanel.json");
        std::ostringstream s;
        s << in.rdbuf();
        engine::Template tmpl = engine::SceneLoader::ParseTemplate(s.str(), "LogPanel");
        ASSERT_TRUE(tmpl);
        mgr_ = engine::SceneLoader::Instantiate(tmpl)->GetComponent<LogPanelMgr>();
        ASSERT_NE(mgr_, nullptr);
        mgr_->Init();
        mgr_->ShowFull();  // the log page listens too
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::KeyValueStore::DeleteAll();
        Vantor::GameConfig::ResetForTests();
        // The error code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
    LogPanelMgr* mgr_ = nullptr;
};

}  // namespace

TEST_F(LogFromThreads, EveryMessageArrivesOnceOnTheMainThread) {
    // The threads write 600 different lines, more than the store normally keeps; with the limit
    // raised none is dropped before it is counted.
    mgr_->MaxLogCount = 100000;
    // Items logged during set-up stay in front. As nothing is dropped, this index still marks the
    // first new item at the end.
    const size_t before = mgr_->ConsoleLogParmList.size();
    constexpr int kThreads = 4, kEach = 150;
    // Holds the workers back until all of them exist, so that they log at the same time instead of
    // one after the other.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &go] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                const std::string text = "worker " + std::to_string(t) + " line " + std::to_string(i);
                if (i % 3 == 0) engine::Log::Error(text);
                else engine::Log::Info(text);
            }
        });
    go = true;
    // The main thread keeps running frames while the workers log.
    for (int f = 0; f < 20; ++f) engine::World::Get().Step(engine::World::kFrameDelta);
    for (auto& th : threads) th.join();
    // Lines written after the last frame of the loop are still queued. One more frame, run after
    // the join, takes in the rest.
    engine::World::Get().Step(engine::World::kFrameDelta);

    std::set<std::string> seen;
    for (size_t i = before; i < mgr_->ConsoleLogParmList.size(); ++i) {
        const std::string& m = mgr_->ConsoleLogParmList[i].message;
        if (m.find("worker ") != std::string::npos) seen.insert(m);
    }
    // Each text names its thread and line, so 600 different texts mean that no message was lost.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kEach));
    // A lower bound, because errors logged during set-up are counted as well.
    EXPECT_GE(mgr_->ErrorCount, static_cast<uint64_t>(kThreads * kEach / 3));
}
