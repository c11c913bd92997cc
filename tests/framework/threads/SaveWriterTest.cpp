// The save writer: crash-safe replacement of the file, one write at a time on the worker,
// the graph captured when the write is queued, whatever stands at the temporary name. Also run
// under ThreadSanitizer.
#include "engine/Log.h"
#include "engine/Worker.h"
#include "framework/files/BinarySerializHelp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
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
    // Built once, on the first call, and handed out by reference afterwards. The member pointers
    // tie a stored name to its field, so a field added to the struct needs its own entry in this
    // list.
    static const ClassDesc<SaveGraph>& Describe() {
        static const ClassDesc<SaveGraph> d("Vantor.SaveTest", {Field("gold", &SaveGraph::gold), Field("items", &SaveGraph::items)});
        return d;
    }
};

// Takes the bytes as they are, with no text conversion. A file that can't be opened gives an empty
// vector, not an exception, so a lost save shows up as a failed comparison in the test that reads
// it.
std::vector<uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class SaveWriter : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/savewriterXXXXXX";
        // mkdtemp writes the chosen name over the X's, so the template has to be a writable array
        // and not a pointer to a literal. A fresh folder per test keeps leftovers of one test out
        // of the next.
        dir_ = mkdtemp(tmpl);
        path_ = (dir_ / "PlayerData.data").string();
    }
    // The hook goes first: a test's lambda may hold references to locals of the test body, and
    // those are gone by the time this runs.
    void TearDown() override {
        BinarySerializHelp::SetWriteHook(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
    std::string path_;
};

}  // namespace

// The first save holds 1000 items, the second none, so the second file is much shorter. Writing
// over the old file in place, without cutting it, would leave the end of the first save behind the
// new bytes.
TEST_F(SaveWriter, ShorterSaveOverALongerOneLeavesNoStaleTail) {
    SaveGraph big;
    big.items.assign(1000, 7);
    BinarySerializHelp::SerializeObjByThread(path_, &big);
    SaveGraph small;
    small.gold = 3;
    BinarySerializHelp::SerializeObjByThread(path_, &small);
    BinarySerializHelp::WaitForPendingWrites();
    // Compares the whole file, because a reader that stops at the end of the graph would not
    // notice extra bytes after it. The wait above is needed since the worker does the writing.
    EXPECT_EQ(ReadAll(path_), Serialize(small));
    bool ok = false;
    auto back = BinarySerializHelp::DeserializeObj<SaveGraph>(path_, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(back->gold, 3);
    EXPECT_TRUE(back->items.empty());
}

// Breaks one step of the write per round, with a good save already in place. Whichever step fails,
// the old bytes stay, one error is logged and the temporary file is gone.
TEST_F(SaveWriter, AFailedWriteLogsAndLeavesThePreviousFileWhole) {
    SaveGraph first;
    first.gold = 1;
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary(path_, &first));
    const auto before = ReadAll(path_);
    for (const char* step : {"write", "sync", "rename"}) {
        engine::LogCapture log;
        // Answers false for the step under test and true for the others, so in the "sync" round
        // the write step still goes ahead. The comparison is by text, as one side is a
        // string_view. Setting it again replaces the hook of the previous round.
        BinarySerializHelp::SetWriteHook([step](std::string_view s) { return s != step; });
        SaveGraph second;
        second.gold = 2;
        second.items.assign(100, 1);
        BinarySerializHelp::SerializeObjByThread(path_, &second);
        BinarySerializHelp::WaitForPendingWrites();
        EXPECT_EQ(ReadAll(path_), before) << step;
        // The capture is made anew in the loop, so the count is for this round and stays at one.
        EXPECT_EQ(log.Count("写入" + path_ + "失败:"), 1u) << step;
        EXPECT_FALSE(fs::exists(path_ + ".tmp")) << step;
        bool ok = false;
        auto back = BinarySerializHelp::DeserializeObj<SaveGraph>(path_, ok);
        ASSERT_TRUE(ok) << step;
        EXPECT_EQ(back->gold, 1);
    }
}

// The parent folder doesn't exist. The writer must report that and not create the folder on its
// own.
TEST_F(SaveWriter, AnUnwritableFolderLogsAndWritesNothing) {
    engine::LogCapture log;
    const std::string path = (dir_ / "missing" / "PlayerData.data").string();
    SaveGraph g;
    EXPECT_FALSE(BinarySerializHelp::WriteFileByBinary(path, &g));
    EXPECT_EQ(log.Count("写入" + path + "失败:"), 1u);
    EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

// Nothing to save is not an error: the direct calls return false, but no file appears and nothing
// is logged. The null pointer is cast because the template can't deduce the graph's type from a
// bare nullptr.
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

// Changes the same object between 20 queued saves. A worker that read the object at the time of
// writing could store a later state, or race with the push_back here.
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

// The throwing item is posted between 49 and 50. The worker has to catch the exception, log its
// text and go on, or items 50 to 99 would be missing from the list.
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

// Nothing waits here: leaving the inner scope destroys the worker, and its destructor must finish
// the ten items first. The counter is declared outside that scope because the items refer to it.
TEST(EngineWorker, DestructionRunsWhatIsQueued) {
    std::atomic<int> done{0};
    {
        engine::Worker worker;
        for (int i = 0; i < 10; ++i) worker.Post([&done] { done.fetch_add(1); });
    }
    EXPECT_EQ(done.load(), 10);
}

// What may stand at the temporary name when a write begins: a FIFO (opening it for writing
// would wait for a reader for ever), a link to a missing or to an existing file outside the
// folder (writing through it would create or overwrite that file), a directory (every save would
// fail). Each write still lands in the folder, nothing outside changes, a directory is moved
// aside once with a warning.
namespace {

// Adds a second folder with a known file in it, beside the folder of the save, so that a write
// that follows a link out of the save folder can be seen.
class HostileTempName : public SaveWriter {
protected:
    void SetUp() override {
        SaveWriter::SetUp();
        char tmpl[] = "/tmp/savewriteroutXXXXXX";
        outside_ = mkdtemp(tmpl);
        std::ofstream(outside_ / "x.data") << "outside";
    }
    void TearDown() override {
        fs::remove_all(outside_);
        SaveWriter::TearDown();
    }
    // The order matters: the test uses the value as an index into its list of names and adds it to
    // the gold it saves.
    enum class Intruder { Fifo, DanglingLink, LinkOutside, Directory };
    // A failed ASSERT leaves this helper but not the test that called it. The directory gets a
    // child so that it isn't empty, which a plain remove or a rename over it can't deal with.
    void Plant(Intruder kind, const std::string& at) {
        switch (kind) {
            case Intruder::Fifo: ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); break;
            case Intruder::DanglingLink: fs::create_symlink(outside_ / "absent.data", at); break;
            case Intruder::LinkOutside: fs::create_symlink(outside_ / "x.data", at); break;
            case Intruder::Directory: fs::create_directories(fs::path(at) / "inside"); break;
        }
    }
    // Sorted because a directory is listed in no fixed order. A link is listed under its own name,
    // not its target's.
    std::vector<std::string> Names(const fs::path& dir) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
    fs::path outside_;
};

}  // namespace

TEST_F(HostileTempName, AnythingAtTheTemporaryNameIsClearedAndNothingOutsideChanges) {
    const char* names[] = {"FIFO", "dangling link", "link to an outside file", "directory"};
    for (Intruder kind : {Intruder::Fifo, Intruder::DanglingLink, Intruder::LinkOutside, Intruder::Directory}) {
        SCOPED_TRACE(names[static_cast<int>(kind)]);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove_all(e.path());
        Plant(kind, path_ + ".tmp");
        engine::LogCapture log;
        SaveGraph g;
        // Gold runs from 41 to 44, a different value per kind, so a file left from an earlier
        // round can't pass for this one.
        g.gold = 41 + static_cast<int>(kind);
        BinarySerializHelp::SerializeObjByThread(path_, &g);  // returns: no wait for a FIFO reader
        BinarySerializHelp::WaitForPendingWrites();
        EXPECT_EQ(ReadAll(path_), Serialize(g));
        EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 0u);
        std::ifstream in(outside_ / "x.data");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside");
        // The dangling link points to absent.data; had the writer opened the link for writing,
        // that file would now be listed too.
        EXPECT_EQ(Names(outside_), std::vector<std::string>{"x.data"});
        const std::vector<std::string> left = Names(dir_);
        if (kind == Intruder::Directory) {
            // The save's name is the beginning of the other name, so it sorts first and the moved
            // directory is second.
            ASSERT_EQ(left.size(), 2u);
            EXPECT_EQ(left[0], "PlayerData.data");
            EXPECT_EQ(left[1].rfind("PlayerData.data.tmp.bad-", 0), 0u) << left[1];
            EXPECT_TRUE(fs::is_directory(dir_ / left[1] / "inside"));
            EXPECT_EQ(log.Count("moved aside to"), 1u);
            // Moved once: the next write finds the name free and says nothing.
            engine::LogCapture again;
            EXPECT_TRUE(BinarySerializHelp::WriteFileByBinary(path_, &g));
            EXPECT_TRUE(again.Entries().empty());
        } else {
            EXPECT_EQ(left, std::vector<std::string>{"PlayerData.data"});
        }
    }
}

TEST_F(HostileTempName, AFileSwappedInDuringTheWriteIsNeverRenamedOverTheSave) {
    SaveGraph first;
    first.gold = 1;
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary(path_, &first));
    const auto before = ReadAll(path_);
    // Another process replaces the temporary file between our sync and our rename.
    const std::string tmp = path_ + ".tmp";
    // The hook returns true, so the rename step is not failed by the hook itself. The writer has
    // to find out on its own that the file now at the temporary name is not the one it wrote.
    BinarySerializHelp::SetWriteHook([&](std::string_view step) {
        if (step == "rename") {
            fs::remove(tmp);
            std::ofstream(tmp) << "theirs";
        }
        return true;
    });
    engine::LogCapture log;
    SaveGraph second;
    second.gold = 2;
    EXPECT_FALSE(BinarySerializHelp::WriteFileByBinary(path_, &second));
    EXPECT_EQ(log.Count("was replaced by someone else"), 1u);
    EXPECT_EQ(ReadAll(path_), before);
    std::ifstream in(tmp);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "theirs") << "their file is left to them";
}
