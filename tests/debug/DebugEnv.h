#pragma once
// Set-up of the debug console tests: a new player held by the gateway (the player tests'
// fixture), debug mode, an empty key-value store, and the shipped console object built from
// data/Resources/ModulesAssets/LogPanel.json and initialised as the log switch does.
#include "tests/support/TestPaths.h"
#include <fstream>
#include "app/Registrations.h"
#include <sstream>
#include <string>

#include "debug/DebugConsole.h"
#include "debug/InputTestMgr.h"
#include "debug/LogBtnPanel.h"
#include "debug/LogConsolePanel.h"
#include "debug/LogInfoPages.h"
#include "debug/LogPanelMgr.h"
#include "engine/KeyValueStore.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/ui/UiDriver.h"
#include "engine/world/Input.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/UIMgrLoader.h"
#include "tests/player/PlayerTestEnv.h"

namespace debug_test {

inline std::string ShippedLogPanel() {
    std::ifstream in(std::string(IDLEMALL_SOURCE_DIR) + "/data/Resources/ModulesAssets/LogPanel.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class DebugTest : public player_test::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine::ui::UiDriver::Reset();
        engine::Input::Reset();
        Vantor::GameConfig::ResetForTests();
        Vantor::GameConfig::ForceModel(Vantor::GameModel::Debug);
        engine::KeyValueStore::DeleteAll();
        BtnResgiterHelp::ResetForTests();
        RegisterGameFolders();
        DebugConsole::Register();
        NewPlayer();
    }
    void TearDown() override {
        engine::World::Get().Reset();
        engine::ui::UiDriver::Reset();
        engine::Input::Reset();
        engine::KeyValueStore::DeleteAll();
        Vantor::GameConfig::ResetForTests();
        PlayerTest::TearDown();
    }
    // The console as the log switch builds it.
    LogPanelMgr* OpenConsole() {
        engine::Template tmpl = engine::SceneLoader::ParseTemplate(ShippedLogPanel(), "LogPanel");
        EXPECT_TRUE(tmpl);
        engine::GameObject* root = engine::SceneLoader::Instantiate(tmpl);
        auto* mgr = root ? root->GetComponent<LogPanelMgr>() : nullptr;
        EXPECT_NE(mgr, nullptr);
        if (mgr) mgr->Init();
        return mgr;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
};

}  // namespace debug_test
