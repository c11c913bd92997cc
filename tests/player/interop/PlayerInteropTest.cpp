// Saves exchanged with Mono's BinaryFormatter through C# classes that mirror the saved graph
// (fixtures/PlayerGraph.cs, compiled at test time): a graph Mono writes loads into the same
// values, and the saves we write deserialise in Mono into the same values. Skipped without Mono.
#include "tests/support/TestPaths.h"
#include "support/Shell.h"
#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/player/interop/SampleGraph.h"

using namespace Vantor;
using player_test::PlayerTest;

namespace {

namespace fs = std::filesystem;

using test_support::Shell;
using player_sample::SampleGraph;

class PlayerInterop : public PlayerTest {
protected:
    static void SetUpTestSuite() {
        int st = 0;
        Shell("command -v mcs && command -v mono", st);
        if (st != 0) return;
        peerDir_ = new fs::path(fs::temp_directory_path() / ("idlemall-player-mono-" + std::to_string(::getpid())));
        fs::create_directories(*peerDir_);
        // The assembly name must be the library the saved classes record.
        const std::string src = std::string(IDLEMALL_SOURCE_DIR) + "/tests/player/interop/fixtures/PlayerGraph.cs";
        compileLog_ = new std::string(Shell(
            "mcs -nowarn:618 -r:System.Numerics.dll -out:" + (*peerDir_ / "Assembly-CSharp.exe").string() + " " + src + " " + std::string(IDLEMALL_SOURCE_DIR) + "/tests/support/GraphDump.cs " +
            std::string(IDLEMALL_SOURCE_DIR) + "/tests/support/FutureMembers.cs", st));
        compiled_ = st == 0;
    }
    static void TearDownTestSuite() {
        if (peerDir_) fs::remove_all(*peerDir_);
        delete peerDir_;
        delete compileLog_;
        peerDir_ = nullptr;
        compileLog_ = nullptr;
    }
    void SetUp() override {
        PlayerTest::SetUp();
        if (!peerDir_) GTEST_SKIP() << "mcs or mono is not installed (install mono-devel to run the interoperability tests)";
        ASSERT_TRUE(compiled_) << *compileLog_;
    }
    std::string Mono(const std::string& args, int& st) {
        return Shell("mono " + (*peerDir_ / "Assembly-CSharp.exe").string() + " " + args, st);
    }
    static fs::path* peerDir_;
    static std::string* compileLog_;
    static bool compiled_;
};
fs::path* PlayerInterop::peerDir_ = nullptr;
std::string* PlayerInterop::compileLog_ = nullptr;
bool PlayerInterop::compiled_ = false;

}  // namespace

TEST_F(PlayerInterop, GraphWrittenByMonoLoadsIntoTheSameValues) {
    int st = 0;
    const std::string out = Mono("write " + MainPath(), st);
    ASSERT_EQ(st, 0) << out;
    bool ok = false;
    auto read = BinarySerializHelp::DeserializeObj<PlayerData>(MainPath(), ok);
    ASSERT_TRUE(ok && read);
    // Every field is written, so equal bytes mean equal values, field by field.
    EXPECT_EQ(engine::serial::Serialize(*read), engine::serial::Serialize(*SampleGraph()));

    // A few values by name, so a failure says where.
    EXPECT_EQ(read->moduleRequest->gameVersion, "1.1.8");
    EXPECT_EQ(read->Jewel, 1234567890123LL);
    ASSERT_TRUE(read->chapterData);
    ASSERT_EQ(read->chapterData->size(), 2u);
    EXPECT_EQ((*read->chapterData)[0].first, 2) << "the dictionary keeps its order";
    EXPECT_EQ(read->Chapter(1)->gold, engine::BigInteger::Parse("-98765432109876543209"));
    EXPECT_EQ(read->Chapter(1)->touchAdSave->at(2).second->touchAdType, TouchAdType::T_Bus);
    EXPECT_EQ(read->Chapter(1)->classRoomSave[1]->upTimeAddStar, std::nullopt);
    EXPECT_EQ(read->Chapter(1)->OfflineSave->LastOfflineTime.Kind(), engine::DateTimeKind::Local);
    EXPECT_EQ(read->MagicSchoolName, std::optional<std::string>("星光商场"));
    EXPECT_FLOAT_EQ(read->workerSaveDic->at(0).second->_Skill1Effect, 8.25f);
}

TEST_F(PlayerInterop, SaveOfALaterVersionLoadsEverythingThisVersionKnows) {
    // Members of every kind this version does not know, before, among and after the known ones
    // of the main records: skipped, and every known value still loads.
    int st = 0;
    const std::string out = Mono("write-later " + MainPath(), st);
    ASSERT_EQ(st, 0) << out;
    bool ok = false;
    auto read = BinarySerializHelp::DeserializeObj<PlayerData>(MainPath(), ok);
    ASSERT_TRUE(ok && read);
    EXPECT_EQ(engine::serial::Serialize(*read), engine::serial::Serialize(*SampleGraph()));
}

TEST_F(PlayerInterop, SaveWeWriteDeserialisesInMonoIntoTheSameValues) {
    BinarySerializHelp::SerializeObjByThread(MainPath(), SampleGraph().get());
    BinarySerializHelp::WaitForPendingWrites();
    int st = 0;
    const std::string out = Mono("check " + MainPath(), st);
    EXPECT_EQ(st, 0) << out;
    EXPECT_NE(out.find("same"), std::string::npos) << out;
}

TEST_F(PlayerInterop, NewPlayersSaveSurvivesARoundTripThroughMono) {
    // The game's own save of a new player (with the records created on first use), read by
    // Mono and written again by it, comes back unchanged.
    NewPlayer();
    Mgr()->GetParkingSave(-1);
    Mgr()->GetTouchAdSave(-1);
    Mgr()->CheckGuideRate(GuideStep::theif);
    Mgr()->GetAllWorkerSave(-1).emplace_back(1, std::make_shared<WorkerSave>(1, 2, 3));
    Mgr()->SaveData();
    BinarySerializHelp::WaitForPendingWrites();
    const std::string back = (dir / "from_mono.data").string();
    int st = 0;
    const std::string out = Mono("roundtrip " + MainPath() + " " + back, st);
    ASSERT_EQ(st, 0) << out;
    EXPECT_NE(out.find("gameVersion=\"" + engine::Application::Version() + "\""), std::string::npos) << out;
    bool ok = false;
    auto read = BinarySerializHelp::DeserializeObj<PlayerData>(back, ok);
    ASSERT_TRUE(ok && read);
    EXPECT_EQ(engine::serial::Serialize(*read), engine::serial::Serialize(*Mgr()->data));
}

TEST_F(PlayerInterop, OlderSaveFromTheRuntimeIsLoadedMigratedAndStillReadableThere) {
    int st = 0;
    std::string out = Mono("write " + MainPath(), st);
    ASSERT_EQ(st, 0) << out;
    engine::LogCapture log;
    Mgr()->LoadPlayerData();
    EXPECT_TRUE(log.Contains("读取玩家存档成功！"));
    EXPECT_TRUE(log.Contains("处理版本号不一致：存档版本号1.1.8，当前版本号" + engine::Application::Version()));
    ASSERT_TRUE(Mgr()->data);
    EXPECT_EQ(Mgr()->data->MagicSchoolName, std::optional<std::string>("星光商场"));
    EXPECT_EQ(Mgr()->data->curChapter, 2);
    BinarySerializHelp::WaitForPendingWrites();
    // The migrated graph was written at once, and the runtime still reads it.
    out = Mono("roundtrip " + MainPath() + " " + (dir / "again.data").string(), st);
    ASSERT_EQ(st, 0) << out;
    EXPECT_NE(out.find("gameVersion=\"" + engine::Application::Version() + "\""), std::string::npos) << out;
}
