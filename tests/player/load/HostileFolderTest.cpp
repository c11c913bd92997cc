// A save folder someone else has tampered with: a directory, a FIFO or an oversized file where
// a save file should be counts as unreadable and the load falls back; leftovers of a killed
// write (or anything else at a temporary name) go at start; a linked save file is refused; one
// process per folder, whatever is deleted inside it; dates far in the future survive a save.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "framework/files/SaveFolderLock.h"
#include "tests/player/load/LoadTestEnv.h"

using namespace Vantor;
using player_test::LoadTest;
namespace fs = std::filesystem;

namespace {

// The first two are refused for not being regular files, the third for its size, and the tests
// expect a different log message for each reason. A FIFO is the case that could hang: a plain open
// for reading waits until some process opens it for writing.
enum class Intruder { Directory, Fifo, Oversized };

// Whatever stood at the path is removed first, so the helper can be called again on the same name.
// The cap matters only for the oversized file. A failed ASSERT leaves this function but not the
// test that called it.
void PutIntruder(Intruder kind, const std::string& path, size_t cap) {
    std::error_code ec;
    fs::remove_all(path, ec);
    switch (kind) {
        // The child keeps the directory from being empty, so it cannot be cleared away by a plain
        // remove or rmdir.
        case Intruder::Directory: fs::create_directories(fs::path(path) / "inside"); break;
        case Intruder::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); break;
        case Intruder::Oversized: {
            // Sparse: one byte past the cap costs no disk.
            int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ASSERT_GE(fd, 0);
            // Sets the length without writing data. One byte over is the smallest size that must
            // be refused.
            ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(cap) + 1), 0);
            ::close(fd);
            break;
        }
    }
}

// Used only in trace text, so that a failure inside a loop says which kind was in place.
const char* Name(Intruder k) {
    return k == Intruder::Directory ? "directory" : k == Intruder::Fifo ? "FIFO" : "oversized file";
}

}  // namespace

// Runs six cases, three kinds of intruder each with a good backup and with none. Marker() tells
// which file was loaded: "backup" for the backup, empty for a new player.
TEST_F(LoadTest, NonRegularOrOversizedSaveFilesFallBack) {
    const auto backupGood = GraphBytes("backup");
    for (Intruder kind : {Intruder::Directory, Intruder::Fifo, Intruder::Oversized}) {
        // In place of the main file: the backup is loaded; in place of both: a new player.
        for (bool alsoBackup : {false, true}) {
            SCOPED_TRACE(std::string(Name(kind)) + (alsoBackup ? " for both files" : " for the main file"));
            // Clearing the folder also removes the files set aside in the round before, which
            // would otherwise satisfy the "bad-" check at the end of this one.
            fs::remove_all(dir);
            fs::create_directories(dir);
            // Without the reset, the check after loading could pass on the data of the previous
            // round.
            Mgr()->data.reset();
            PutIntruder(kind, MainPath(), BinarySerializHelp::kMaxFileBytes);
            if (alsoBackup)
                PutIntruder(kind, BackupPath(), BinarySerializHelp::kMaxFileBytes);
            else
                WriteBytes(BackupPath(), backupGood);
            engine::LogCapture log;
            Mgr()->LoadPlayerData();  // returns: no abort, no wait for a FIFO writer
            ASSERT_TRUE(Mgr()->data);
            EXPECT_EQ(Marker(), alsoBackup ? "" : "backup");
            EXPECT_TRUE(log.Contains(kind == Intruder::Oversized ? "is larger than" : "is not a regular file"));
            // The intruder is kept aside, and the next save reaches the main path.
            Mgr()->SaveData();
            // The file may only be looked at once the queued write has finished.
            BinarySerializHelp::WaitForPendingWrites();
            EXPECT_TRUE(fs::is_regular_file(MainPath()));
            EXPECT_FALSE(FilesStartingWith("PlayerData.data.bad-").empty());
        }
    }
}

TEST_F(LoadTest, NonRegularOrOversizedKeyValueStoreStartsEmpty) {
    for (Intruder kind : {Intruder::Directory, Intruder::Fifo, Intruder::Oversized}) {
        SCOPED_TRACE(Name(kind));
        PutIntruder(kind, engine::KeyValueStore::FilePath(), engine::KeyValueStore::kMaxFileBytes);
        // Drops the values held in memory. The log capture begins after this call, so the expected
        // message has to come from GetInt, which is what reads the file.
        engine::KeyValueStore::Reload();
        engine::LogCapture log;
        EXPECT_EQ(engine::KeyValueStore::GetInt("anything", 7), 7);
        EXPECT_TRUE(log.Contains("key-value store file is unreadable"));
        std::error_code ec;
        fs::remove_all(engine::KeyValueStore::FilePath(), ec);
    }
    // The last round's file is gone by now; reloading keeps its failed state from carrying over
    // into whatever uses the store next.
    engine::KeyValueStore::Reload();
}

TEST_F(LoadTest, LeftoversOfAKilledWriteAreRemovedAtStart) {
    WriteBytes(MainPath() + ".tmp", Garbage());
    WriteBytes((dir / "prefs.json.tmp").string(), Garbage());
    ASSERT_EQ(::mkfifo((BackupPath() + ".tmp").c_str(), 0644), 0);
    // The link's target does not exist, so the link itself has to be found and deleted without
    // following it.
    fs::create_symlink("/nonexistent/outside.data", dir / "PlayerCloudData.data.tmp");
    WriteBytes(MainPath(), GraphBytes("main"));
    fs::create_directories(dir / "folder.tmp");  // the writer moves a directory aside itself
    // Four are counted: two plain files, the FIFO and the dangling link. The directory is left
    // alone although its name ends in .tmp too.
    EXPECT_EQ(SaveFolderLock::RemoveStaleTempFiles(dir.string()), 4);
    // The check uses symlink_status because exists() on a path follows links: it would report the
    // dangling link as gone even while it was still there.
    for (const std::string& gone : {MainPath() + ".tmp", (dir / "prefs.json.tmp").string(), BackupPath() + ".tmp",
                                    (dir / "PlayerCloudData.data.tmp").string()})
        EXPECT_FALSE(fs::exists(fs::symlink_status(gone))) << gone;
    EXPECT_TRUE(fs::exists(MainPath()));
    EXPECT_TRUE(fs::exists(dir / "folder.tmp"));
}

// Both locks are taken in the same process, and the second must still fail. A POSIX fcntl record
// lock would not do, since it belongs to the process and would be granted twice.
TEST_F(LoadTest, OneProcessPerSaveFolder) {
    SaveFolderLock first, second;
    std::string error;
    ASSERT_TRUE(first.Acquire(dir.string(), error)) << error;
    EXPECT_FALSE(second.Acquire(dir.string(), error));
    EXPECT_EQ(error, "another idlemall is already running with the save folder " + dir.string());
    // The lock is the folder's own: emptying the folder does not drop it.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    EXPECT_FALSE(second.Acquire(dir.string(), error)) << "still held after the folder was emptied";
    first.Release();
    EXPECT_TRUE(second.Acquire(dir.string(), error)) << "released with its holder";
}

// A true result means that nothing was refused and the start may go on; false comes with a message
// in error. Missing files pass, and so does an ordinary file.
TEST_F(LoadTest, ALinkedSaveFileIsRefusedAtStartWithWhereItPoints) {
    const std::vector<std::string> files{"PlayerData.data", "PlayerBackUpData.data", "prefs.json"};
    std::string error;
    EXPECT_TRUE(SaveFolderLock::RefuseLinkedFiles(dir.string(), files, error)) << "no files yet";
    WriteBytes((dir / "real.data").string(), GraphBytes("main"));
    EXPECT_TRUE(SaveFolderLock::RefuseLinkedFiles(dir.string(), files, error));
    // One target exists and one does not. Both are refused, so what counts is the link and not
    // what it leads to. The message quotes the target as the link stores it: the relative
    // "real.data" is not turned into a full path.
    for (const char* target : {"real.data", "/nonexistent/elsewhere.data"}) {
        SCOPED_TRACE(target);
        // Removes the link of the previous round, not its target, so real.data stays for the rest
        // of the test.
        fs::remove(dir / "PlayerBackUpData.data");
        fs::create_symlink(target, dir / "PlayerBackUpData.data");
        error.clear();
        EXPECT_FALSE(SaveFolderLock::RefuseLinkedFiles(dir.string(), files, error));
        EXPECT_NE(error.find((dir / "PlayerBackUpData.data").string() + " is a symbolic link (to " + target + ")"),
                  std::string::npos)
            << error;
    }
}

// The four rounds put a FIFO, a dangling link, a link to an existing file and a non-empty
// directory at the temporary name. Each time the save has to succeed and leave the outside folder
// as it was.
TEST_F(LoadTest, TheKeyValueStoreIsWrittenWhateverStandsAtItsTemporaryName) {
    const fs::path outside = dir.parent_path() / (dir.filename().string() + "-outside");
    fs::create_directories(outside);
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(outside / "x.json") << "outside";
    const std::string tmp = engine::KeyValueStore::FilePath() + ".tmp";
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        std::error_code ec;
        fs::remove_all(tmp, ec);
        if (kind == 0) { ASSERT_EQ(::mkfifo(tmp.c_str(), 0644), 0); }
        if (kind == 1) fs::create_symlink(outside / "absent.json", tmp);
        if (kind == 2) fs::create_symlink(outside / "x.json", tmp);
        if (kind == 3) fs::create_directories(fs::path(tmp) / "inside");
        // Storing the round's number exposes a save that did not happen: in round 2 an old file
        // would still say 1.
        engine::KeyValueStore::SetInt("kind", kind);
        EXPECT_TRUE(engine::KeyValueStore::Save());
        // Forces the next read to come from the disk and not from the value just set.
        engine::KeyValueStore::Reload();
        EXPECT_EQ(engine::KeyValueStore::GetInt("kind", -1), kind);
        // Writing through either link would show here, as changed text in x.json or as a newly
        // created absent.json.
        std::ifstream in(outside / "x.json");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside");
        EXPECT_FALSE(fs::exists(outside / "absent.json"));
    }
    fs::remove_all(outside);
}

// The year is far beyond 2262, where a signed 64-bit count of nanoseconds since 1970 runs out, so
// a conversion through such a count would lose the date.
TEST_F(LoadTest, ADateInTheYear3000SurvivesASave) {
    const engine::DateTime far(3000, 7, 14, 9, 30, 15);
    // The clock is moved before the player is created, so the offline stamp below is taken in the
    // year 3000.
    engine::Clock::Set(far);
    PlayerData& p = NewPlayer();
    auto mall = p.Chapter(1);
    ASSERT_TRUE(mall);
    Mgr()->SetOfflineTime(-1);
    const engine::DateTime stamped = Mgr()->GetOfflineTime(-1);
    EXPECT_EQ(stamped.Year(), 3000);
    // The bytes are written straight to the main path, so the date goes through the serialiser and
    // the normal load without SaveData in between.
    WriteBytes(MainPath(), engine::serial::Serialize(p));
    Mgr()->data.reset();
    Mgr()->LoadPlayerData();
    ASSERT_TRUE(Mgr()->data);
    const engine::DateTime back = Mgr()->GetOfflineTime(-1);
    // Equal ticks mean the date came back exact to 100 ns; the calendar checks that follow say
    // which part is wrong if it did not.
    EXPECT_EQ(back.Ticks(), stamped.Ticks());
    EXPECT_EQ(back.Year(), 3000);
    EXPECT_EQ(back.Month(), 7);
    EXPECT_EQ(back.Day(), 14);
    EXPECT_EQ(back.Hour(), 9);
    EXPECT_EQ(engine::DateTime::MaxValue().Year(), 9999);
}
