/*
 * Gives each pool test its own folder of templates and a reset process, plus short helpers to
 * write templates, look into a pool and let time pass. Templates have to be written before the
 * pool is first asked for them. Time moves only when a test steps the world, so timers end at
 * known points.
 */
#pragma once
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "framework/pool/AutoDespawn.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/GameConfig.h"
#include "framework/pool/PoolMgr.h"

// A fresh world and a data folder holding template bundles and built-in agent templates.
class PoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = test_support::FreshTestDir("pool");
        bundleDir = dir / "StreamingAssets" / "AllAssetBundles" / "Andriod";
        fs::create_directories(bundleDir);
        fs::create_directories(dir / "Resources");
        test_support::ResetProcessState();
        // Set after the reset, so the reset cannot undo it.
        engine::Application::SetDataPath(dir.string());
    }
    void TearDown() override {
        test_support::ResetProcessState();
        std::filesystem::remove_all(dir);
    }

    // The components text is pasted in as raw JSON, so several components need their own commas.
    // "Box" alone gives {"object": {"name": "Box", "components": []}}.
    static std::string TemplateJson(const std::string& name, const std::string& components = "") {
        return R"({"object": {"name": ")" + name + R"(", "components": [)" + components + "]}}";
    }
    // A template bundle "<name lower>.ab" holding "<name>.template.json".
    void WriteTemplate(const std::string& name, const std::string& components = "") {
        // Only the file name is lowered: "Box" becomes box.ab holding Box.template.json.
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto path = (bundleDir / (lower + ".ab")).string();
        const int key = Vantor::EncryptHelpTools::GetKey();
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(engine::BundleArchive::Write(path, key, {{name + ".template.json", TemplateJson(name, components)}}));
    }
    void WriteAiTemplate(const std::string& folder, const std::string& name) {
        auto p = dir / "Resources" / "Ai" / folder / (name + ".json");
        std::filesystem::create_directories(p.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the pool reads it.
        std::ofstream(p) << TemplateJson(name);
    }

    static Vantor::PoolMgr* Pool() { return Vantor::PoolMgr::Inst(); }
    // FindPool gives null for an unknown name, so the pool must already exist.
    static const Vantor::PoolMgr::PoolItem& Item(const std::string& name) { return *Pool()->FindPool(name); }
    static void Frames(float seconds, float step = 0.25f) {
        // The small margin stops rounding from adding a step. Time is rounded up to whole steps:
        // 0.3 s at 0.25 runs two, 0.5 s in all.
        for (float t = 0; t < seconds - 1e-4f; t += step) engine::World::Get().Step(step);
    }
    static bool Active(engine::Transform* t) { return t->gameObject()->activeSelf(); }

    std::filesystem::path dir;
    std::filesystem::path bundleDir;
};
