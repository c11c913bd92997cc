/*
 * Resets the shared world around each test and serves scene files to it from a map.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/World.h"

// Every engine test starts from an empty world and in-memory scene files.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Get().Reset();
        // Looks in scenes when called, so a test may add files after SetUp; an unknown name gives
        // no text.
        engine::World::Get().SetSceneSource([this](const std::string& name) -> std::optional<std::string> {
            auto it = scenes.find(name);
            if (it == scenes.end()) return std::nullopt;
            return it->second;
        });
    }
    void TearDown() override { engine::World::Get().Reset(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Get().Step(engine::World::kFrameDelta);
    }
    engine::World& world() { return engine::World::Get(); }
    std::map<std::string, std::string> scenes;
};
