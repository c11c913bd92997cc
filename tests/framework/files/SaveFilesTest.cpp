// Save-file names, the read failures' log texts and the boolean key-value helpers.
#include "engine/Log.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerPrefsbTools.h"
#include "tests/framework/files/FilesFixture.h"

namespace {

// The name given to the descriptor, not the C++ type name, is what appears in the log text checked
// below.
struct Saved {
    int32_t gold = 0;
    static const engine::serial::ClassDesc<Saved>& Describe() {
        static const engine::serial::ClassDesc<Saved> d("Vantor.PlayerData", {engine::serial::Field("gold", &Saved::gold)});
        return d;
    }
};
// Serializes to well-formed data whose root class has another name than Saved expects.
struct OtherRoot {
    int32_t x = 0;
    static const engine::serial::ClassDesc<OtherRoot>& Describe() {
        static const engine::serial::ClassDesc<OtherRoot> d("ModuleRequest", {engine::serial::Field("x", &OtherRoot::x)});
        return d;
    }
};

}  // namespace

TEST_F(FilesTest, SavePathsJoinThePersistentFolderAndTheFileNames) {
    EXPECT_EQ(PlayerDataPath::PlayerDataSaveDir(), dir_.string());
    EXPECT_EQ(PlayerDataPath::PlayerDataSavePath(), dir_.string() + "/PlayerData.data");
    EXPECT_EQ(PlayerDataPath::PlayerBackUpDataSavePath(), dir_.string() + "/PlayerBackUpData.data");
    EXPECT_EQ(PlayerDataPath::PlayerCloudDataSavePath(), dir_.string() + "/PlayerCloudData.data");
    EXPECT_EQ(PlayerDataPath::PlayerGameVersionSavePath(), dir_.string() + "/GameVersion.data");
    // Remembered: a later change of folder does not move them.
    engine::Application::SetPersistentDataPath((dir_ / "elsewhere").string());
    // The path was remembered at its first use, and the Reset in SetUp is what lets each test
    // start with its own folder.
    EXPECT_EQ(PlayerDataPath::PlayerDataSavePath(), dir_.string() + "/PlayerData.data");
    engine::Application::SetPersistentDataPath(dir_.string());
}

TEST_F(FilesTest, ReadFailuresLogTheirTextOnceAndAnotherRootLogsNothing) {
    const std::string path = PlayerDataPath::PlayerDataSavePath();
    Saved s;
    s.gold = 12;
    ASSERT_TRUE(BinarySerializHelp::WriteFileByBinary(path, &s));
    // Kept as the source of the truncated case, and to show at the end that an intact file still
    // loads from this path.
    const std::string good = Get(path);
    OtherRoot other;
    const auto otherBytes = engine::serial::Serialize(other);

    struct Case {
        const char* name;
        std::string content;  // empty name: no file at all
        bool exists;
        size_t logs;
    };
    // A wrong root class counts as a failed read but is not logged, unlike a missing, cut short,
    // garbage or empty file, which each give one message.
    const Case cases[] = {
        {"missing file", "", false, 1},
        {"truncated", good.substr(0, good.size() / 2), true, 1},
        {"garbage", "not a save at all", true, 1},
        {"empty file", "", true, 1},
        {"another root class", std::string(otherBytes.begin(), otherBytes.end()), true, 0},
    };
    for (const auto& c : cases) {
        // Removes what the case before left behind, so that a case with no file really has none.
        std::filesystem::remove(path);
        if (c.exists) Put(path, c.content);
        engine::LogCapture log;
        // Starts as true so that the false expected below must have been written by the call.
        bool ok = true;
        auto got = BinarySerializHelp::DeserializeObj<Saved>(path, ok);
        EXPECT_FALSE(ok) << c.name;
        EXPECT_EQ(got, nullptr) << c.name;
        EXPECT_EQ(log.Count("读取Vantor.PlayerData数据失败:"), c.logs) << c.name;
        // The total equals the count of the expected text, so no other message was logged either.
        EXPECT_EQ(log.Entries().size(), c.logs) << c.name;
    }
    Put(path, good);
    bool ok = false;
    auto got = BinarySerializHelp::DeserializeObj<Saved>(path, ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(got->gold, 12);
}

TEST_F(FilesTest, LoadBoolIsTrueOnlyForOneAndDefaultsWhenMissing) {
    engine::KeyValueStore::SetInt("two", 2);
    engine::KeyValueStore::SetInt("one", 1);
    // The default of true is not used here: it stands in only for a missing key, while any stored
    // value other than 1 reads as false.
    EXPECT_FALSE(PlayerPrefsbTools::LoadBool("two", true));
    EXPECT_TRUE(PlayerPrefsbTools::LoadBool("one", false));
    EXPECT_TRUE(PlayerPrefsbTools::LoadBool("missing", true));
    EXPECT_FALSE(PlayerPrefsbTools::LoadBool("missing", false));
}

TEST_F(FilesTest, SaveBoolFlushesTheStoreToDisk) {
    PlayerPrefsbTools::SaveBool("music", true);
    PlayerPrefsbTools::SaveBool("sound", false);
    // Nothing in the test calls Save, so the file must have been written by SaveBool.
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.json"));
    // Drops the values held in memory, so the reads below come from the disk.
    engine::KeyValueStore::Reload();
    EXPECT_TRUE(PlayerPrefsbTools::LoadBool("music", false));
    EXPECT_FALSE(PlayerPrefsbTools::LoadBool("sound", true));
    // False is stored as a real 0; if the key were missing, this would give 9.
    EXPECT_EQ(engine::KeyValueStore::GetInt("sound", 9), 0);
}

TEST_F(FilesTest, KeyValueStoreKeepsTypesAndADamagedFileReadsEmpty) {
    engine::KeyValueStore::SetFloat("f", 0.5f);
    engine::KeyValueStore::SetString("s", "文字");
    engine::KeyValueStore::SetInt("i", -3);
    ASSERT_TRUE(engine::KeyValueStore::Save());
    engine::KeyValueStore::Reload();
    // 0.5 has an exact binary form, so comparing for equality is sound after the trip through
    // text.
    EXPECT_EQ(engine::KeyValueStore::GetFloat("f"), 0.5f);
    EXPECT_EQ(engine::KeyValueStore::GetString("s"), "文字");
    EXPECT_EQ(engine::KeyValueStore::GetInt("i"), -3);
    EXPECT_EQ(engine::KeyValueStore::GetInt("s", 4), 4);  // another type reads as the default
    engine::KeyValueStore::DeleteKey("i");
    EXPECT_FALSE(engine::KeyValueStore::HasKey("i"));

    // The text holds a readable value for i before the break, yet none of it may be used: a
    // damaged file counts as empty.
    Put(dir_ / "prefs.json", "{\"i\": 1, broken");
    engine::KeyValueStore::Reload();
    // Opened after Reload and still sees the error, so the file is parsed at the first lookup and
    // not by Reload.
    engine::LogCapture log;
    EXPECT_FALSE(engine::KeyValueStore::HasKey("i"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
}
