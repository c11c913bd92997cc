#pragma once
// Shared set-up of the player-state tests: the packed table fixture, a fresh world, a fixed
// clock and seed, an empty save folder of the test's own, and no hooks set.
#include "tests/support/TestPaths.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/core/World.h"
#include "engine/serial/Serializer.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "support/ProcessState.h"
#include "support/RecordingHud.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

namespace player_test {

namespace fs = std::filesystem;

inline std::string PackedTables() { return std::string(IDLEMALL_BINARY_DIR) + "/tests/tables/fixture_data"; }

// 2030/06/01 12:00:00 local.
inline engine::DateTime FixedNow() { return engine::DateTime(2030, 6, 1, 12, 0, 0); }

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(PackedTables()))
            << "the packed table fixture is missing: build the target gamedata_test_tables first";
        test_support::ResetProcessState();
        test_support::RecordingHud::Install();  // no HUD panels here: what they are asked is recorded
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        engine::Application::SetDataPath(PackedTables());
        dir = test_support::FreshTestDir("player");
        engine::Application::SetPersistentDataPath(dir.string());
        engine::Clock::Set(FixedNow());
        engine::Random::Seed(7);
    }
    void TearDown() override {
        BinarySerializHelp::WaitForPendingWrites();
        test_support::ResetProcessState();
        engine::Clock::UseSystem();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }

    // A new player held by the gateway, as CreateNewData makes it (without saving).
    Vantor::PlayerData& NewPlayer() {
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        Mgr()->data->Init();
        return *Mgr()->data;
    }

    std::string MainPath() const { return (dir / "PlayerData.data").string(); }
    std::string BackupPath() const { return (dir / "PlayerBackUpData.data").string(); }

    static void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<uint8_t> ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Files in the save folder whose name starts with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().filename().string());
        return out;
    }

    fs::path dir;
};

}  // namespace player_test
