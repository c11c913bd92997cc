/*
 * Provides the common ground of the loading tests: a folder of their own, reset process state and
 * a world that looks up its scenes in a map. A test puts scene texts into scenes under their names
 * and then loads them by name. World, screen size and logging are global, so TearDown puts them
 * back for the next test.
 */
#pragma once
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/GameApp.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/startup/GameConfig.h"
#include "framework/loading/GameLoadingMgr.h"
#include "framework/language/LanguageMgr.h"
#include "support/ProcessState.h"
#include "framework/startup/SdkParamLoader.h"

// A fresh world with every component type registered, scenes served from memory, and a
// temporary data and save folder.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = test_support::FreshTestDir("loading");
        fs::create_directories(dir / "Resources");
        test_support::ResetProcessState();
        engine::Application::SetDataPath(dir.string());
        engine::Application::SetPersistentDataPath((dir / "save").string());
        engine::Application::SetScreenSize(1080, 1920);
        ResetWorld();
    }
    void TearDown() override {
        test_support::ResetProcessState();
        engine::Application::SetScreenSize(1080, 1920);
        // Switches logging back on in case a test turned it off.
        engine::Log::SetEnabled(true);
        std::filesystem::remove_all(dir);
    }
    // A fresh world whose scenes come from `scenes`.
    void ResetWorld() {
        engine::World::Get().Reset();
        // The map is searched at each load, so entries added or erased after this call still
        // count. The source captures this and must not be used beyond the fixture's life.
        engine::World::Get().SetSceneSource([this](const std::string& n) -> std::optional<std::string> {
            auto it = scenes.find(n);
            if (it == scenes.end()) return std::nullopt;
            return it->second;
        });
    }
    // Runs one frame; the default length is the engine's own frame step.
    static void Frame(float dt = engine::World::kFrameDelta) { engine::World::Get().Step(dt); }
    static std::string SceneName() { return engine::World::Get().ActiveScene()->name(); }

    // TearDown deletes this folder with everything in it.
    std::filesystem::path dir;
    std::map<std::string, std::string> scenes;
};
