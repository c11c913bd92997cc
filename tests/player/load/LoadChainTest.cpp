// The start-up load: main file, backup, new player; unreadable files kept; the loaded graph's
// repairs; the version check and the offline stamps.
#include "engine/Log.h"
#include "tests/player/load/LoadTestEnv.h"

using namespace Vantor;
using player_test::LoadTest;
namespace fs = std::filesystem;

namespace {
// OtherClass is a well-formed serialized file whose root object is a ModuleRequest instead of a
// PlayerData, so it decodes but has the wrong type; Damaged is the byte string of Garbage(), which
// fails to decode.
enum class File { None, Good, Damaged, OtherClass };
}

// Runs each pairing in the table through LoadPlayerData() and checks the branch's log text, the
// graph that ends up held, the number of disk writes and the files kept aside. A damaged backup
// beside a good main file expects backupKept to be false: the load succeeds on the main file and
// leaves the backup where it is.
TEST_F(LoadTest, EachBranchOfTheLoadChain) {
    struct Case {
        File main, backup;
        const char* log;       // the branch's own text
        const char* graph;     // which graph ends up held ("" = a new player)
        // The load branch alone decides this count, because the fixtures carry the running
        // version. An older save would add the migration's own write.
        int writesDuringLoad;  // a new player is saved at once; a loaded graph is not
        bool mainKept, backupKept;
    } cases[] = {
        {File::None, File::None, "没有存档，创建新的玩家数据！", "", 1, false, false},
        {File::Good, File::Good, "读取玩家存档成功！", "main", 0, false, false},
        {File::Good, File::Damaged, "读取玩家存档成功！", "main", 0, false, false},
        {File::Damaged, File::Good, "错误:读取备份基础存档成功", "backup", 0, true, false},
        {File::OtherClass, File::Good, "错误:读取备份基础存档成功", "backup", 0, true, false},
        {File::Damaged, File::None, "错误:读取玩家备份基础数据失败,创建新的存档！！", "", 1, true, false},
        {File::Damaged, File::Damaged, "错误:读取玩家备份基础数据失败,创建新的存档！！", "", 1, true, true},
        {File::None, File::Good, "没找到存档，但是找到了备份存档！", "backup", 0, false, false},
        {File::None, File::Damaged, "没有存档，创建新的玩家数据！", "", 1, false, true},
    };
    // Both fixtures are built before the loop because GraphBytes() goes through NewPlayer() and
    // then drops the held graph; calling it after a row's set-up would disturb that row.
    const auto mainGood = GraphBytes("main");
    const auto backupGood = GraphBytes("backup");
    const auto other = engine::serial::Serialize(ModuleRequest(0));
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("case " + std::to_string(n++));
        // Without the wipe, "bad-" files kept by earlier rows would be counted again below and the
        // expected 0 or 1 would no longer hold.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Drops the graph of the previous row, so Marker() can only report what this load
        // produced.
        Mgr()->data.reset();
        // File::None matches no branch, so the path stays absent in the freshly made directory.
        auto put = [&](File f, const std::string& path, const std::vector<uint8_t>& good) {
            if (f == File::Good) WriteBytes(path, good);
            if (f == File::Damaged) WriteBytes(path, Garbage());
            if (f == File::OtherClass) WriteBytes(path, other);
        };
        put(c.main, MainPath(), mainGood);
        put(c.backup, BackupPath(), backupGood);
        // The counter runs on through the whole test, so a row is judged by the difference.
        // Writes() also waits for queued writes, which keeps a late one from leaking into the next
        // row.
        const int before = Writes();

        engine::LogCapture log;
        Mgr()->LoadPlayerData();
        EXPECT_TRUE(log.Contains(c.log)) << c.log;
        EXPECT_EQ(Marker(), c.graph);
        // This call waits for the write queue, so the file checks further down read finished
        // files.
        EXPECT_EQ(Writes() - before, c.writesDuringLoad);
        EXPECT_FALSE(log.Contains("处理版本号不一致")) << "same version: no migration";
        if (c.main == File::Damaged) {
            EXPECT_TRUE(log.Contains("读取Vantor.PlayerData数据失败"));
        }

        // Nothing the player had is destroyed: an unreadable file is kept beside the new one.
        const auto keptMain = FilesStartingWith("PlayerData.data.bad-");
        const auto keptBackup = FilesStartingWith("PlayerBackUpData.data.bad-");
        // These two are ASSERTs because the code below indexes element 0 of the lists; going on
        // with an empty list would be undefined behaviour.
        ASSERT_EQ(keptMain.size(), c.mainKept ? 1u : 0u);
        ASSERT_EQ(keptBackup.size(), c.backupKept ? 1u : 0u);
        if (c.mainKept) {
            // The file moved aside must be byte for byte what was there before, whether it was
            // undecodable or held another class.
            EXPECT_EQ(ReadBytes((dir / keptMain[0]).string()), c.main == File::Damaged ? Garbage() : other);
        }
        if (c.backupKept) {
            EXPECT_EQ(ReadBytes((dir / keptBackup[0]).string()), Garbage());
        }
        // A good backup is never touched by the load.
        if (c.backup == File::Good) {
            EXPECT_EQ(ReadBytes(BackupPath()), backupGood);
        }
        // For a new player the file must equal the graph now in memory, so a change made to the
        // graph after its first save would fail here.
        if (c.writesDuringLoad == 1) {
            EXPECT_EQ(ReadBytes(MainPath()), engine::serial::Serialize(*Mgr()->data));
        }
    }
}

// Loading from the backup leaves the disk without a main file until something saves. The test
// follows that gap: zero writes after the load, then one SaveData() that puts the backup's graph
// into the main file.
TEST_F(LoadTest, BackupGraphReachesTheMainFileWithTheNextSave) {
    WriteBytes(MainPath(), Garbage());
    WriteBytes(BackupPath(), GraphBytes("backup"));
    Mgr()->LoadPlayerData();
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(fs::exists(MainPath())) << "the unreadable main file was moved aside, not rewritten";
    Mgr()->SaveData();
    EXPECT_EQ(Writes(), 1);
    bool ok = false;
    // Reading the file back as a PlayerData proves that it decodes as the right class, which a
    // mere existence check would not.
    auto onDisk = BinarySerializHelp::DeserializeObj<PlayerData>(MainPath(), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(onDisk->MagicSchoolName, std::optional<std::string>("backup"));
}

// Joins two paths tested apart elsewhere: the fall back to the backup and the version check. A
// backup at the running version causes no write during the load, while this one at 1.1.8 is
// migrated and therefore causes exactly one.
TEST_F(LoadTest, OlderBackupBehindADamagedMainFileIsMigratedAndWrittenAtOnce) {
    WriteBytes(MainPath(), Garbage());
    WriteBytes(BackupPath(), GraphBytes("backup", "1.1.8"));
    engine::LogCapture log;
    Mgr()->LoadPlayerData();
    EXPECT_TRUE(log.Contains("错误:读取备份基础存档成功"));
    EXPECT_TRUE(log.Contains("处理版本号不一致：存档版本号1.1.8"));
    EXPECT_EQ(Writes(), 1) << "the migration writes the main file at once";
    bool ok = false;
    auto onDisk = BinarySerializHelp::DeserializeObj<PlayerData>(MainPath(), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(onDisk->MagicSchoolName, std::optional<std::string>("backup"));
    EXPECT_EQ(onDisk->moduleRequest->gameVersion, engine::Application::Version());
    EXPECT_EQ(FilesStartingWith("PlayerData.data.bad-").size(), 1u) << "the damaged main file is kept aside";
}

// Goes through Init() instead of calling LoadPlayerData() directly. With an empty directory the
// result is a graph with one mall and a single write to the main file; the new graph carries the
// running version, so no migration message may appear.
TEST_F(LoadTest, NewPlayerAtStartUpIsSavedToTheMainFileOnly) {
    engine::LogCapture log;
    Mgr()->Init();
    ASSERT_TRUE(Mgr()->data);
    EXPECT_EQ(Mgr()->data->chapterData->size(), 1u);
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(fs::exists(MainPath()));
    EXPECT_FALSE(fs::exists(BackupPath()));
    EXPECT_FALSE(log.Contains("处理版本号不一致"));
}

// The saved text 1.2.1 differs from the running version, which triggers the migration. The new
// version must reach both the graph in memory and the file, otherwise the same steps would run
// again at the next start.
TEST_F(LoadTest, OlderVersionIsMigratedAndWrittenAtOnce) {
    WriteBytes(MainPath(), GraphBytes("main", "1.2.1"));
    engine::LogCapture log;
    Mgr()->LoadPlayerData();
    EXPECT_TRUE(log.Contains("处理版本号不一致：存档版本号1.2.1，当前版本号" + engine::Application::Version()));
    EXPECT_EQ(Mgr()->data->moduleRequest->gameVersion, engine::Application::Version());
    EXPECT_EQ(Writes(), 1);
    bool ok = false;
    auto onDisk = BinarySerializHelp::DeserializeObj<PlayerData>(MainPath(), ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(onDisk->moduleRequest->gameVersion, engine::Application::Version());

    // A save of a newer build only gets the running version (no step applies).
    WriteBytes(MainPath(), GraphBytes("newer", "9.9.9"));
    // Clears the messages of the first load, so the checks below see only those of the second.
    log.Clear();
    // The graph of the first load is still held here, so the marker "newer" also shows that a load
    // replaces a held graph.
    Mgr()->LoadPlayerData();
    EXPECT_TRUE(log.Contains("处理版本号不一致：存档版本号9.9.9"));
    EXPECT_FALSE(log.Contains("错误的版本号"));
    EXPECT_EQ(Marker(), "newer");
}

// Each row breaks one thing in a graph that has malls 1 and 2. An invalid current mall falls back
// to 1 even when the table chapter names an existing mall, as in row {7, 2}. An invalid table
// chapter follows the current mall instead, so {2, 9} ends at 2 and 2. A missing mall or request
// is created without moving the player.
TEST_F(LoadTest, LoadedGraphWithoutAUsableCurrentMallIsRepaired) {
    struct Case {
        int curChapter, tableChapter;
        bool dropMall2, dropRequest;
        const char* log;
        int wantChapter;
    } cases[] = {
        {7, 2, false, false, "存档当前章节无效:7，已改为第1章", 1},
        {0, 1, false, false, "存档当前章节无效:0，已改为第1章", 1},
        {2, 9, false, false, "存档表格章节无效:9，已改为第2章", 2},
        {2, 2, true, false, "存档缺少第2章数据，已新建", 2},
        {2, 2, false, true, "存档缺少 moduleRequest，已重建", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.log);
        PlayerData& p = NewPlayer();
        p.AddChapter(2);
        p.curChapter = c.curChapter;
        p.moduleRequest->curChapterID = c.tableChapter;
        // Removes the whole entry, key included. A key whose record is null is a separate case,
        // covered by RepairedSavesKeepTheirProgress.
        if (c.dropMall2) DictRemove(*p.chapterData, 2);
        // Has to come after curChapterID is set through the same pointer, or that assignment would
        // dereference null.
        if (c.dropRequest) p.moduleRequest.reset();
        WriteBytes(MainPath(), engine::serial::Serialize(p));
        Mgr()->data.reset();

        engine::LogCapture log;
        Mgr()->LoadPlayerData();
        EXPECT_TRUE(log.Contains(c.log));
        EXPECT_EQ(Mgr()->data->curChapter, c.wantChapter);
        EXPECT_EQ(Mgr()->data->moduleRequest->curChapterID, c.wantChapter);
        // The argument -1 selects the current mall, so this checks that the repaired number leads
        // to an existing record.
        EXPECT_TRUE(Mgr()->GetChapterData(-1));
        if (c.dropRequest) {
            // A rebuilt request must not mark an existing player as a new user.
            EXPECT_FALSE(Mgr()->data->moduleRequest->isNewUser);
        }
    }
}

// The table chapter comes from the graph's moduleRequest. It is 1 while no graph is held, becomes
// 2 once Init() has loaded the save, and follows a later change of curChapterID at once, without
// another load.
TEST_F(LoadTest, InitLetsThePerChapterTablesFollowTheSave) {
    PlayerData& p = NewPlayer();
    p.AddChapter(2);
    p.curChapter = 2;
    p.moduleRequest->curChapterID = 2;
    WriteBytes(MainPath(), engine::serial::Serialize(p));
    Mgr()->data.reset();
    EXPECT_EQ(TableChapterProvider::Current(), 1);
    Mgr()->Init();
    EXPECT_EQ(TableChapterProvider::Current(), 2);
    Mgr()->data->moduleRequest->curChapterID = 1;
    EXPECT_EQ(TableChapterProvider::Current(), 1);
}

// Both save calls must be harmless before a graph exists, since they then have nothing to
// serialize. With a graph, a backup save writes its own file and leaves the main file uncreated.
TEST_F(LoadTest, SavesOnlyWithAGraph) {
    Mgr()->SaveData();
    Mgr()->SaveBackUpData();
    EXPECT_EQ(Writes(), 0);
    NewPlayer();
    Mgr()->SaveBackUpData();
    EXPECT_EQ(Writes(), 1);
    EXPECT_TRUE(fs::exists(BackupPath()));
    EXPECT_FALSE(fs::exists(MainPath()));
}

// The expected counts are running totals. The main file is written at about 60, 121 and 182
// seconds and the backup at about 60 and 181. The checks fall at 59.5, 60.5, 121.5, 181.5 and
// 182.5, half a second away from the events, so rounding in the 0.1 second steps cannot push an
// event across a check.
TEST_F(LoadTest, SaveTimersWriteMainAndBackupOnTheirOwnRhythm) {
    NewPlayer();
    Mgr()->StartSaveTimers();
    // If this started a second pair of timers, the first expiry would give four writes instead of
    // two.
    Mgr()->StartSaveTimers();  // a second start changes nothing
    auto runFor = [](double seconds) {
        // Adding 0.5 before the cast rounds to the nearest step count, so a product a hair below a
        // whole number does not lose a step.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) engine::World::Get().Step(0.1f);
    };
    runFor(59.5);
    EXPECT_EQ(Writes(), 0);
    runFor(1.0);  // 60 s: both
    EXPECT_EQ(Writes(), 2);
    runFor(61.0);  // 121 s: main again
    EXPECT_EQ(Writes(), 3);
    runFor(60.0);  // 181 s: backup (60 + 121), 182 s: main
    EXPECT_EQ(Writes(), 4);
    runFor(1.0);
    EXPECT_EQ(Writes(), 5);
}

// Stamps the current mall 90 seconds after the fixed start time. For a mall that is not opened,
// setting must not create its record, and reading logs a message and still returns a usable time
// instead of failing.
TEST_F(LoadTest, OfflineStampOfAMall) {
    NewPlayer();
    engine::Clock::Advance(90.0);
    Mgr()->SetOfflineTime(-1);
    EXPECT_EQ(Mgr()->GetOfflineTime(1), player_test::FixedNow().AddSeconds(90));
    Mgr()->SetOfflineTime(2);  // not opened: ignored
    EXPECT_FALSE(Mgr()->GetChapterData(2));

    engine::LogCapture log;
    EXPECT_EQ(Mgr()->GetOfflineTime(2), player_test::FixedNow().AddSeconds(90));
    EXPECT_TRUE(log.Contains("未获取离线收益数据:2"));
    // Asking about mall 2 must not switch the current mall.
    EXPECT_EQ(Mgr()->GetGameChaperId(), 1);
}

TEST_F(LoadTest, DamagedMainFilesNeverLeaveThePlayerWithoutAGraph) {
    // Truncations and flipped bytes of a real save: each load ends with a usable graph (the
    // file's, or a new player's when it cannot be read), never a crash.
    const auto good = GraphBytes("main", "1.0.7");
    // The source graph is saved as 1.0.7, a version that runs all the migration steps, so a
    // damaged file that still decodes also sends its odd values through them.
    std::vector<std::vector<uint8_t>> damaged;
    // Cuts start at length 0, so the empty file is covered as well, and go on in strides of 167
    // bytes.
    for (size_t n = 0; n < good.size(); n += 167) damaged.emplace_back(good.begin(), good.begin() + static_cast<long>(n));
    // The fixed seed gives the same damaged bytes on each run, so a failure can be repeated.
    engine::Random::Seed(11);
    for (int i = 0; i < 80; ++i) {
        auto bytes = good;
        // The XOR value starts at 1 because XOR with 0 would leave the byte as it was.
        for (int k = 0; k < 3; ++k)
            bytes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bytes.size())))] ^=
                static_cast<uint8_t>(engine::Random::Range(1, 256));
        damaged.push_back(std::move(bytes));
    }
    for (const auto& bytes : damaged) {
        // Also removes the unreadable files that the previous load moved aside, which would
        // otherwise pile up over the loop.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
        WriteBytes(MainPath(), bytes);
        Mgr()->data.reset();
        Mgr()->LoadPlayerData();
        ASSERT_TRUE(Mgr()->data);
        ASSERT_TRUE(Mgr()->data->moduleRequest);
        // Mall 2 is accepted because a flipped byte can turn the stored number into 2; the load
        // then creates that mall, while a number that names no mall is set back to 1.
        EXPECT_TRUE(Mgr()->data->curChapter == 1 || Mgr()->data->curChapter == 2);
        EXPECT_TRUE(Mgr()->GetChapterData(-1));
    }
}

// Damaged saves that are repaired at load keep the player's progress: a save without its
// version record runs no migration step (each would undo progress), and a current mall stored
// as a key without its record gets a playable mall again while everything else stays.
TEST_F(LoadTest, RepairedSavesKeepTheirProgress) {
    enum class Damage { NoModuleRequest, CurrentMallKeyWithoutValue, OtherMallKeyWithoutValue };
    struct Case {
        const char* name;
        Damage damage;
        int curChapter;
    } cases[] = {
        {"no moduleRequest", Damage::NoModuleRequest, 1},
        {"no moduleRequest in mall 2", Damage::NoModuleRequest, 2},
        {"mall 1 stored as a key without a value", Damage::CurrentMallKeyWithoutValue, 1},
        {"mall 2 stored as a key without a value", Damage::CurrentMallKeyWithoutValue, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerData& p = NewPlayer();
        p.AddChapter(2);
        p.curChapter = c.curChapter;
        p.moduleRequest->curChapterID = c.curChapter;
        // The values set from here on differ from a new player's and mostly differ per mall, so a
        // reset or a mix-up shows. Mall 1 gets 1234 gold and 121 stars, mall 2 gets 2234 and 122.
        p.StoreJewel(55);
        p.book = engine::BigInteger(77);
        for (int ch : {1, 2}) {
            auto mall = p.Chapter(ch);
            ASSERT_TRUE(mall);
            mall->StoreGold(engine::BigInteger(1000 * ch + 234));
            mall->mallStar = 120 + ch;
            for (auto& room : mall->classRoomSave) {
                room->roomLevel = 37;
                for (auto& lv : room->cashierLv) lv = 9;
            }
        }
        const int other = c.curChapter == 1 ? 2 : 1;
        if (c.damage == Damage::NoModuleRequest) p.moduleRequest.reset();
        // Sets the record to null but leaves its key, so the dictionary still has two entries and
        // a lookup of the key alone would succeed.
        if (c.damage == Damage::CurrentMallKeyWithoutValue) *DictFind(*p.chapterData, c.curChapter) = nullptr;
        WriteBytes(MainPath(), engine::serial::Serialize(p));
        Mgr()->data.reset();

        engine::LogCapture log;
        Mgr()->LoadPlayerData();
        PlayerData& got = *Mgr()->data;
        // A rebuilt request takes the running version, so the version check finds nothing to do.
        // Treating it as an old save would, for example, reset the rooms' cashier levels.
        EXPECT_FALSE(log.Contains("处理版本号不一致")) << "no migration step ran";
        EXPECT_EQ(got.moduleRequest->gameVersion, engine::Application::Version());
        EXPECT_EQ(got.curChapter, c.curChapter);
        EXPECT_EQ(got.PlainJewel(), 55);
        EXPECT_EQ(got.book, engine::BigInteger(77));
        ASSERT_EQ(got.chapterData->size(), 2u);
        // A repair that removed mall 1 and appended a new one would give the order 2, 1; the
        // record has to be replaced in its place.
        EXPECT_EQ((*got.chapterData)[0].first, 1) << "the malls keep their order";
        EXPECT_EQ((*got.chapterData)[1].first, 2);
        // The malls that were whole are field by field what they were.
        std::vector<int> whole = {other};
        // With only the request missing, both malls are intact and both are compared. With a null
        // record, just the other mall is.
        if (c.damage == Damage::NoModuleRequest) whole.push_back(c.curChapter);
        for (int ch : whole) {
            SCOPED_TRACE("mall " + std::to_string(ch));
            auto mall = got.Chapter(ch);
            ASSERT_TRUE(mall);
            EXPECT_EQ(mall->PlainGold(), engine::BigInteger(1000 * ch + 234));
            EXPECT_EQ(mall->mallStar, 120 + ch);
            ASSERT_FALSE(mall->classRoomSave.empty());
            for (auto& room : mall->classRoomSave) {
                EXPECT_EQ(room->roomLevel, 37);
                for (int lv : room->cashierLv) EXPECT_EQ(lv, 9);
            }
        }
        if (c.damage == Damage::CurrentMallKeyWithoutValue) {
            // A playable mall again: a new mall with its first room and starting funds.
            auto mall = got.Chapter(c.curChapter);
            ASSERT_TRUE(mall);
            EXPECT_TRUE(log.Contains("存档缺少第" + std::to_string(c.curChapter) + "章数据，已新建"));
            EXPECT_EQ(mall->classRoomSave.size(), 1u);
            // The expected gold comes from a freshly constructed ChapterData of the same mall, so
            // the check keeps to the game's own starting funds and not to a copied number.
            EXPECT_EQ(Mgr()->GetGold(-1), ChapterData(c.curChapter).PlainGold());
        }
    }
}
