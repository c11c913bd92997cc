// The save writer: crash-safe replacement of the file, one write at a time on the worker,
// the graph captured when the write is queued. Also run under ThreadSanitizer.
#include "engine/Log.h"
#include "engine/Worker.h"
#include "framework/files/BinarySerializHelp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;
using namespace engine::serial;

namespace {

struct SaveGraph {
    int32_t gold = 0;
    std::vector<int32_t> items;
    static const ClassDesc<SaveGraph>& Describe() {
        static const ClassDesc<SaveGraph> d("Vantor.SaveTest", {Field("gold", &SaveGraph::gold), Field("items", &SaveGraph::items)});
        return d;
    }
};

std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveWriter : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/savewriterXXXXXX";
        dir_ = mkdtemp(tmpl);
        path_ = (dir_ / "PlayerData.data").string();
    }
    void TearDown() override {
        BinarySerializHelp::SetWriteHook(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
};

}  // namespace

TEST_F(SaveWriter, ShorterSaveOverALongerOneLeavesNoStaleTail) {
    SaveGraph big;
    big.items.assign(1000, 7);
    BinarySerializHelp::SerializeObjByThread(path_, &big);
    SaveGraph small;
    small.gold = 3;
    BinarySerializHelp::SerializeObjByThread(path_, &small);
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_EQ(ReadAll(path_), Serialize(small));
    bool ok = false;
    auto back = BinarySerializHelp::DeserializeObj<SaveGraph>(path_, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->gold, 3);
    EXPECT_TRUE(back->items.empty());
}

TEST_F(SaveWriter, AFailedWriteLogsAndLeavesThePreviousFileWhole) {
    SaveGraph first;
    first.gold = 1;
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary(path_, &first));
    const auto before = ReadAll(path_);
    for (const char* step : {"write", "sync", "rename"}) {
        engine::LogCapture log;
        BinarySerializHelp::SetWriteHook([step](std::string_view s) { return s != step; });
        SaveGraph second;
        second.gold = 2;
        second.items.assign(100, 1);
        BinarySerializHelp::SerializeObjByThread(path_, &second);
        BinarySerializHelp::WaitForPendingWrites();
        EXPECT_EQ(ReadAll(path_), before) << step;
        EXPECT_EQ(log.Count("写入" + path_ + "失败:"), 1u) << step;
        EXPECT_FALSE(fs::exists(path_ + ".tmp")) << step;
        bool ok = false;
        auto back = BinarySerializHelp::DeserializeObj<SaveGraph>(path_, ok);
        ASSERT_TRUE(ok) << step;
        EXPECT_EQ(back->gold, 1);
    }
}

TEST_F(SaveWriter, AnUnwritableFolderLogsAndWritesNothing) {
    engine::LogCapture log;
    const std::string path = (dir_ / "missing" / "PlayerData.data").string();
    SaveGraph g;
    EXPECT_FALSE(BinarySerializHelp::WriteFileByBinary(path, &g));
    EXPECT_EQ(log.Count("写入" + path + "失败:"), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(SaveWriter, EmptyPathOrMissingObjectDoNothing) {
    engine::LogCapture log;
    SaveGraph g;
    BinarySerializHelp::SerializeObjByThread("", &g);
    BinarySerializHelp::SerializeObjByThread(path_, static_cast<const SaveGraph*>(nullptr));
    BinarySerializHelp::WaitForPendingWrites();
    EXPECT_FALSE(BinarySerializHelp::WriteFileByBinary("", &g));
    EXPECT_FALSE(BinarySerializHelp::WriteFileByBinary(path_, static_cast<const SaveGraph*>(nullptr)));
    EXPECT_TRUE(fs::is_empty(dir_));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(SaveWriter, TheGraphIsCapturedWhenQueuedSoTheGameMayGoOnChangingIt) {
    SaveGraph g;
    for (int i = 1; i <= 20; ++i) {
        g.gold = i;
        g.items.push_back(i);
        BinarySerializHelp::SerializeObjByThread(path_, &g);
    }
    g.gold = 999;  // changed while writes are pending, never queued
    g.items.clear();
    BinarySerializHelp::WaitForPendingWrites();
    bool ok = false;
    auto back = BinarySerializHelp::DeserializeObj<SaveGraph>(path_, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->gold, 20);  // the last queued write is the last one done
    EXPECT_EQ(back->items.size(), 20u);
}

TEST(EngineWorker, RunsItemsInOrderAndSurvivesAFailingItem) {
    engine::LogCapture log;
    engine::Worker worker;
    std::vector<int> seen;  // touched by the worker only until WaitIdle returns
    for (int i = 0; i < 100; ++i) {
        if (i == 50) worker.Post([] { throw std::runtime_error("boom"); });
        worker.Post([&seen, i] { seen.push_back(i); });
    }
    worker.WaitIdle();
    ASSERT_EQ(seen.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(seen[static_cast<size_t>(i)], i);
    EXPECT_TRUE(log.Contains("worker item failed: boom"));
}

TEST(EngineWorker, DestructionRunsWhatIsQueued) {
    std::atomic<int> done{0};
    {
        engine::Worker worker;
        for (int i = 0; i < 10; ++i) worker.Post([&done] { done.fetch_add(1); });
    }
    EXPECT_EQ(done.load(), 10);
}
