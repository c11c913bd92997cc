/*
 * Gives each test a scratch data folder, reset process state and scenes held in a map. SetUp
 * points the application at the folder and hooks the map into the world; tests then add scenes or
 * resource files and drive time with Frames(). TearDown waits for pending writes before it resets
 * the state and deletes the folder.
 */
#pragma once
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/core/World.h"
#include "framework/files/BinarySerializHelp.h"
#include "framework/startup/GameConfig.h"
#include "framework/startup/SdkParamLoader.h"

// A fresh world, an in-memory scene source and a temporary data folder for resources.
class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = test_support::FreshTestDir("startup");
        fs::create_directories(dir / "Resources" / "ModulesAssets");
        engine::Application::SetDataPath(dir.string());
        engine::Application::SetPersistentDataPath((dir / "save").string());
        test_support::ResetProcessState();
        // Looks the map up at load time, so tests can add scenes after SetUp. An unlisted name
        // yields nullopt.
        engine::World::Get().SetSceneSource([this](const std::string& n) -> std::optional<std::string> {
            auto it = scenes.find(n);
            if (it == scenes.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override {
        // The start-up may have queued a save: let the writer finish before its folder goes.
        BinarySerializHelp::WaitForPendingWrites();
        test_support::ResetProcessState();
        engine::Log::SetEnabled(true);
        // The error_code overload keeps a failed removal from throwing out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void WriteResource(const std::string& rel, const std::string& content) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the next line reads it. Its folder must already exist.
        std::ofstream(dir / "Resources" / rel, std::ios::binary) << content;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    std::filesystem::path dir;
    std::map<std::string, std::string> scenes;
};
