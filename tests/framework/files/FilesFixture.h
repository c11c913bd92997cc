/*
 * Points the persistent data path at the new folder first, then reloads the key-value store and
 * resets PlayerDataPath, so neither carries paths or values over from an earlier test.
 */
#pragma once
// A fresh temporary folder per test, used as the persistent data folder too.
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "framework/files/PlayerDataPath.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/filestestXXXXXX";
        // mkdtemp replaces the X characters in place, so the template must be a writable array.
        dir_ = mkdtemp(tmpl);
        engine::Application::SetPersistentDataPath(dir_.string());
        engine::KeyValueStore::Reload();
        PlayerDataPath::Reset();
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    static void Put(const std::filesystem::path& p, const std::string& text) {
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    // A missing file reads as an empty string, the same as an empty one.
    static std::string Get(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::filesystem::path dir_;
};
