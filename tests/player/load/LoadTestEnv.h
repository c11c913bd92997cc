#pragma once
// Set-up of the load and focus tests: save files made from small graphs and a count of the
// file writes that reach the disk.
#include <atomic>
#include <string_view>

#include "tests/player/PlayerTestEnv.h"

namespace player_test {

class LoadTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        writes = std::make_shared<std::atomic<int>>(0);
        auto counter = writes;
        BinarySerializHelp::SetWriteHook([counter](std::string_view step) {
            if (step == "write") ++*counter;
            return true;
        });
    }
    void TearDown() override {
        BinarySerializHelp::WaitForPendingWrites();
        BinarySerializHelp::SetWriteHook(nullptr);
        PlayerTest::TearDown();
    }

    // Writes that reached the disk so far (queued writes finished first).
    int Writes() {
        BinarySerializHelp::WaitForPendingWrites();
        return writes->load();
    }

    // The bytes of a new player's graph marked by its mall name, at `version`; the gateway
    // holds no graph afterwards.
    std::vector<uint8_t> GraphBytes(const std::string& marker, const std::string& version = engine::Application::Version()) {
        Vantor::PlayerData& p = NewPlayer();
        p.MagicSchoolName = marker;
        p.moduleRequest->gameVersion = version;
        auto bytes = engine::serial::Serialize(p);
        Mgr()->data.reset();
        return bytes;
    }
    static std::vector<uint8_t> Garbage() { return {0x00, 0x01, 0x00, 0x00, 0x00, 0xff, 0xff, 0x13, 0x37}; }

    std::string Marker() const {
        auto& data = Vantor::PlayerDataMgr::Inst()->data;
        return data && data->MagicSchoolName ? *data->MagicSchoolName : std::string("<none>");
    }

    std::shared_ptr<std::atomic<int>> writes;
};

}  // namespace player_test
