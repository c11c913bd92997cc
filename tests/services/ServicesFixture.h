/*
 * Gives each service test the same starting point, plus helpers to move time on and read what
 * happened. SetUp points the application at the built data folder and an empty save folder, resets
 * the process-wide tables and services, fixes the clock and installs a new player; TearDown resets
 * again so that state does not reach the next test. A derived fixture has to call SetUp before
 * changing any setting, because the reset would undo it. Tests then step the world with Run and
 * read the recorded analytics events, which pile up until they are cleared.
 */
#pragma once
// Shared set-up of the outside services' tests: the shipped data (tables, service parameters,
// the billing catalogue), an empty save folder, a fresh world with a new player, a fixed clock,
// and every service stand-in back to its start.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/language/LanguageMgr.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/SdkParamLoader.h"
#include "framework/startup/StandIns.h"
#include "mall/ChapterSceneState.h"
#include "player/PlayerData.h"
#include "player/PlayerDataMgr.h"
#include "services/AdMediationSdk.h"
#include "services/AdSdkMgr.h"
#include "services/AnalyticsFile.h"
#include "services/AnalyticsMgrs.h"
#include "services/AndroidBridge.h"
#include "services/BillingStore.h"
#include "services/DeviceMgrs.h"
#include "services/RewardedVideoMgr.h"
#include "services/ServiceSettings.h"
#include "services/StoreSDkMgr.h"
#include "support/ScratchDir.h"
#include "tables/TableChapterProvider.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"
#include "ui/store/StoreScreens.h"

namespace services_test {

namespace fs = std::filesystem;

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test_support::FreshTestDir("services");
        engine::Application::SetDataPath(std::string(IDLEMALL_BINARY_DIR) + "/data");
        engine::Application::SetPersistentDataPath(dir.string());
        TableRegistry::ResetAll();
        TableLoadSettings::Reset();
        TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
        TableChapterProvider::Reset();
        ResetServices();
        engine::Clock::Set(engine::DateTime(2030, 6, 1, 12, 0, 0));
        // Comes last, so that the player's Init runs with the data paths, the table settings and
        // the fixed clock in place.
        NewPlayer();
    }
    void TearDown() override {
        ResetServices();
        TableRegistry::ResetAll();
        engine::Clock::UseSystem();
        std::error_code ec;
        // With an error_code this overload reports a failed deletion without throwing, so a
        // leftover folder does not fail a test.
        fs::remove_all(dir, ec);
    }

    // Runs on both sides of a test because these objects live as long as the process. A new
    // service with state of its own needs its reset here, or one test's settings carry over into
    // the next. No player is made here; NewPlayer does that.
    static void ResetServices() {
        engine::World::Get().Reset();
        Vantor::GameConfig::ResetForTests();
        LanguageMgr::ResetForTests();
        SdkParamLoader::ResetForTests();
        ServiceSettings::ResetForTests();
        StoreSDkMgr::ResetForTests();
        RewardedVideoMgr::ResetForTests();
        AdMediationSdk::Get().Reset();
        BillingStore::Get().Reset();
        AndroidBridge::Get().Reset();
        DeviceFacts::Reset();
        EventAnalyticsMgr::ClearSent();
        AnalyticsFile::SetEnabled(false);
        StoreStandIn().calls.clear();
        SceneStandIn().gameBegun = false;
        Vantor::Served<IStoreScreens>::Install(nullptr);
        Vantor::Served<IChapterSceneState>::Install(nullptr);
    }

    // May also be called in the middle of a test to start afresh. References taken earlier from
    // Data() still point at the old player, who is destroyed once no shared pointer holds him.
    Vantor::PlayerData& NewPlayer() {
        Mgr()->data = std::make_shared<Vantor::PlayerData>();
        Mgr()->data->Init();
        return *Mgr()->data;
    }
    static Vantor::PlayerDataMgr* Mgr() { return Vantor::PlayerDataMgr::Inst(); }
    static Vantor::PlayerData& Data() { return *Mgr()->data; }

    static StandInStoreScreens& StoreStandIn() {
        // The cast is unchecked: it relies on StandIn() returning this very type.
        return static_cast<StandInStoreScreens&>(Vantor::Served<IStoreScreens>::StandIn());
    }
    static StandInChapterSceneState& SceneStandIn() {
        return static_cast<StandInChapterSceneState&>(Vantor::Served<IChapterSceneState>::StandIn());
    }

    // Steps frames until `seconds` of real time have passed (at least one frame).
    static void Run(double seconds) {
        // Adding 0.5 rounds to the nearest frame. With frames of 1/60 s, 0.1 s should give 6;
        // without the rounding, a quotient of 5.9999 would be cut to 5.
        const int n = std::max(1, static_cast<int>(seconds / engine::World::kFrameDelta + 0.5));
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }

    static std::vector<std::string> EventNames() {
        std::vector<std::string> out;
        for (const auto& e : EventAnalyticsMgr::Sent()) out.push_back(e.name);
        return out;
    }
    static size_t CountEvent(const std::string& name) {
        size_t n = 0;
        for (const auto& e : EventAnalyticsMgr::Sent())
            if (e.name == name) ++n;
        return n;
    }

    fs::path dir;
};

}  // namespace services_test
