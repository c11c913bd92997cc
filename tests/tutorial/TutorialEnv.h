#pragma once
// A new player with the shipped tables and the tutorial overlay's shipped layout, the real
// tutorial manager serving the game, and the main menu counted as created (a trigger tutorial
// starts only after it).
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "framework/startup/GameConfig.h"
#include "framework/ui/UIMgr.h"
#include "framework/ui/UIMgrLoader.h"
#include "tests/player/PlayerTestEnv.h"
#include "tests/support/ShippedPanels.h"
#include "tutorial/GameGuidePanel.h"
#include "tutorial/GuideBegin.h"
#include "tutorial/GuideMgr.h"
#include "ui/PanelScreens.h"
#include "ui/StandInScreens.h"

namespace tutorial_test {

using Vantor::UIMgr;

// The main menu is not loaded in these tests: whether it "exists" is the stand-in's set, so each
// test can take it away; every other panel goes through the panel manager.
class MenuByStandIn : public PanelScreens {
public:
    bool Exists(const std::string& panel) override {
        return panel == "MainMenuPanel" ? StandInScreens::Get().Exists(panel) : PanelScreens::Exists(panel);
    }
    bool CheckUIisShow(const std::string& panel) override {
        return panel == "MainMenuPanel" ? StandInScreens::Get().CheckUIisShow(panel) : PanelScreens::CheckUIisShow(panel);
    }
};

class TutorialTest : public player_test::PlayerTest {
protected:
    MenuByStandIn screens_;
    void SetUp() override {
        PlayerTest::SetUp();
        engine::Application::SetDataPath((std::string(IDLEMALL_BINARY_DIR) + "/data"));
        engine::Application::SetScreenSize(720, 1280);
        UIMgr::SetPanelLoader(nullptr);
        UIMgrLoader::Init();
        test_support::UseShippedPanel("GameGuidePanel");
        NewPlayer();
        Mgr()->data->playerGameLanguageID = 1;
        Vantor::GameConfig::GameSetting()->assetLoadMode = Vantor::AssetLoadMode::AssetBundleMode;
        Vantor::GameConfig::GameSetting()->excleLoadMode = Vantor::ExcleLoadMode::Resources;
        LanguageMgr::Init();
        ASSERT_FALSE(LanguageMgr::GetTranstionStr(104, 1).empty()) << "the game data's languages are not built";
        Vantor::UseRealTutorial();
        engine::ui::UiDriver::SetPanelLister([] { return UIMgr::Inst()->ShownPanelObjects(); });
        StandInScreens::Get().loaded.insert("MainMenuPanel");
        Vantor::Served<IScreens>::Install(&screens_);
    }
    void TearDown() override {
        Vantor::Served<IScreens>::Uninstall(&screens_);
        UIMgr::SetPanelLoader(nullptr);
        PlayerTest::TearDown();
    }
    static GuideMgr* Guide() { return GuideMgr::Inst(); }
    static GuideBegin* Engine() { return GuideBegin::Inst(); }
    static GameGuidePanel* Overlay() {
        return dynamic_cast<GameGuidePanel*>(UIMgr::Inst()->dicAllUI.Get(UIMgr::PanelKey("GameGuidePanel")));
    }
    static bool OverlayShown() { return UIMgr::Inst()->CheckUIisShowByName("GameGuidePanel"); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.f) + 2); }
    static engine::ui::PressResult Tap(const std::string& widget) {
        return engine::ui::UiDriver::Press("GameGuidePanel", widget);
    }
    // Taps the main blocker until the running line has typed out, then once more.
    static void TapThrough(const std::string& blocker = "Bg_btn") {
        Tap(blocker);  // completes the typing
        Tap(blocker);  // advances
    }
    // The object a finger at the screen point meets first ("" when none).
    static std::string TopAt(engine::Vector2 point) {
        auto hits = engine::ui::EventSystem::RaycastAll(point);
        return hits.empty() ? "" : hits.front()->name();
    }
    static engine::Vector2 CenterOf(const std::string& widget) {
        auto* w = engine::ui::UiDriver::FindWidget("GameGuidePanel", widget);
        auto c = w ? engine::ui::UiDriver::ScreenCenter(w) : std::nullopt;
        return c.value_or(engine::Vector2{-1, -1});
    }
    int Progress() { return static_cast<int>(Mgr()->data->CurGameGuide); }
};

}  // namespace tutorial_test
