#pragma once
// Shared set-up of the mall scene tests: the shipped data folder as built (scenes, layouts,
// tables), a fresh world with every component type registered, a fixed clock and seed, a new
// player held by the gateway and the stand-ins' logs empty. Saves go to a scratch folder.
#include "tests/support/TestPaths.h"
#include "tests/support/ProcessState.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "agents/IAiWalk.h"
#include "app/GameApp.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/files/PlayerDataPath.h"
#include "framework/startup/GameConfig.h"
#include "mall/events/ConstMgr.h"
#include "mall/events/StandInCalls.h"
#include "mall/events/TaskManager.h"
#include "mall/layout/LayoutMiss.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/ModuleRequest.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "ui/StandInScreens.h"

namespace mall_test {

namespace fs = std::filesystem;

inline std::string ShippedData() { return std::string(IDLEMALL_BINARY_DIR) + "/data"; }
inline engine::DateTime FixedNow() { return engine::DateTime(2030, 6, 1, 12, 0, 0); }

class MallSceneTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(ShippedData() + "/Scenes/Chapter_1.json")) << "build the game data first";
        dir = test_support::FreshTestDir("mallscene");
        test_support::ResetProcessState();
        engine::Application::SetDataPath(ShippedData());
        engine::Application::SetPersistentDataPath(dir.string());
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        engine::Clock::Set(FixedNow());
        engine::Random::Seed(7);
        // The gateway outlives scene loads, as after the start-up.
        engine::World::Get().DontDestroyOnLoad(Mgr()->gameObject());
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        Mgr()->data->Init();
        errors.clear();
        lines.clear();
        logId = engine::Log::Subscribe([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.emplace_back(text);
            lines.emplace_back(text);
        });
    }
    void TearDown() override {
        engine::Log::Unsubscribe(logId);
        BinarySerializHelp::WaitForPendingWrites();
        test_support::ResetProcessState();
        engine::Clock::UseSystem();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static Vantor::PlayerData& Data() { return *Mgr()->data; }

    // Makes `chapter` the current mall (adding it to the save when missing).
    static void MakeCurrent(int chapter) {
        auto& d = Data();
        if (!Vantor::DictContains(*d.chapterData, chapter)) d.AddChapter(chapter);
        d.curChapter = chapter;
        d.moduleRequest->curChapterID = chapter;
        TableChapterProvider::Reset();
    }
    // Opens shop rooms 0..n-1 of the current mall in the save.
    static void OpenShops(int n) {
        auto& rooms = Mgr()->GetAllShopRoomData(-1);
        for (int i = static_cast<int>(rooms.size()); i < n; ++i) rooms.push_back(std::make_shared<Vantor::ClassRoomSave>(i + 1));
    }
    // Loads the mall's scene, which runs the chapter set-up.
    static bool Enter(int chapter) {
        MakeCurrent(chapter);
        return engine::World::Get().LoadSceneNow("Chapter_" + std::to_string(chapter));
    }
    static engine::GameObject* Find(const std::string& path) {
        for (engine::Scene* s : engine::World::Get().LoadedScenes())
            for (const auto& rootPtr : s->roots()) {
                engine::GameObject* root = rootPtr.get();
                const size_t slash = path.find('/');
                if (root->name() != path.substr(0, slash)) continue;
                if (slash == std::string::npos) return root;
                if (engine::Transform* t = root->transform()->Find(path.substr(slash + 1))) return t->gameObject();
            }
        return nullptr;
    }
    bool Logged(const std::string& part) const {
        for (auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    fs::path dir;
    int logId = 0;
    std::vector<std::string> errors, lines;
};

}  // namespace mall_test
