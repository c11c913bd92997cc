/*
 * Gives resource tests a scratch data folder and helpers that fill it with bundles in the layout
 * the game reads. SetUp points the engine's data paths at the folder, and a test then writes
 * bundles and a manifest before calling Init to start the shared ResMgr on them. The small static
 * builders return name and content pairs that go straight into WriteBundle. Process state is reset
 * on both sides of a test because the manager and the paths outlive the fixture object.
 */
#pragma once
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/BundleArchive.h"
#include "engine/Log.h"
#include "engine/assets/Asset.h"
#include "engine/core/World.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/GameConfig.h"
#include "framework/resources/ResMgr.h"

using Entries = std::vector<std::pair<std::string, std::string>>;

// A fresh world and a temporary data folder whose bundle folder the tests fill.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        dir = test_support::FreshTestDir("res");
        bundleDir = dir / "StreamingAssets" / "AllAssetBundles" / "Andriod";
        fs::create_directories(bundleDir);
        fs::create_directories(dir / "Resources");
        engine::Application::SetDataPath(dir.string());
        engine::Application::SetPersistentDataPath((dir / "save").string());
        test_support::ResetProcessState();
    }
    void TearDown() override {
        test_support::ResetProcessState();
        std::filesystem::remove_all(dir);
    }

    static int Key() { return Vantor::EncryptHelpTools::GetKey(); }

    // A bundle file whose first Key() bytes are junk (the game never reads them).
    void WriteBundle(const std::string& file, const Entries& entries) {
        auto path = (bundleDir / file).string();
        ASSERT_TRUE(engine::BundleArchive::Write(path, Key(), entries));
        // Opening for both reading and writing keeps the existing content, whereas out alone would
        // truncate the bundle just written. Only the first Key() bytes are then overwritten, so
        // the archive behind them stays intact.
        std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
        std::string junk(Key(), '\x5A');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    // The manifest is itself a bundle, named like its folder and without an extension. An input of
    // a.ab needing b.ab is stored as {"bundles": {"a.ab": ["b.ab"]}}.
    void WriteManifest(const std::map<std::string, std::vector<std::string>>& deps) {
        nlohmann::json doc = {{"bundles", deps}};
        WriteBundle("Andriod", {{"AssetBundleManifest.manifest.json", doc.dump()}});
    }
    static std::pair<std::string, std::string> Texture(const std::string& name, int w, int h) {
        return {name + ".texture.json", nlohmann::json{{"width", w}, {"height", h}}.dump()};
    }
    static std::pair<std::string, std::string> Text(const std::string& name, const std::string& text) {
        return {name + ".txt", text};
    }
    // The name is pasted into the JSON unescaped, so it must not contain quotes or backslashes.
    static std::pair<std::string, std::string> Template(const std::string& name) {
        return {name + ".template.json", R"({"object": {"name": ")" + name + R"("}})"};
    }
    // The bundle file is lower case but the entry keeps its case, so es_fr_font.ab holds
    // ES_FR_Font.font.json.
    void WriteFonts() {
        for (const char* f : {"Normal_Font", "ES_FR_Font", "JP_KR_Font", "Thai_Font"})
            WriteBundle(ResBundleLoader_Lower(f) + ".ab", {{std::string(f) + ".font.json", "{}"}});
    }
    static std::string ResBundleLoader_Lower(std::string s) {
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    }

    ResMgr* Init() {
        ResMgr* mgr = ResMgr::Inst();
        mgr->Init();
        return mgr;
    }

    std::filesystem::path dir;
    std::filesystem::path bundleDir;
};
