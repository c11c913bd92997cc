// The shop room panel as a new player meets it, through a console script: open the first shop,
// upgrade it, close it; the save holds the new level and the panel shows it after a restart.
// (The mall's camera looks along the ground, so a console tap on the first shop's centre meets
// the shop in front of it; the tap itself is checked in-process, in StoreRoomTest.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "framework/files/BinarySerializHelp.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "support/ScratchDir.h"
#include "support/ScriptRun.h"

namespace {

namespace fs = std::filesystem;
using test_support::AnswerLine;
using test_support::Has;

std::string RunGame(const fs::path& dir, const std::string& script) {
    return test_support::RunScript(dir, script, "--debug --seed 3 --no-analytics");
}

int SavedShopLevel(const fs::path& dir) {
    bool ok = false;
    auto saved = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
    if (!ok || !saved || !saved->chapterData) return -1;
    for (const auto& [id, chapter] : *saved->chapterData)
        if (id == 1 && chapter && !chapter->classRoomSave.empty()) return chapter->classRoomSave[0]->roomLevel;
    return -1;
}

TEST(RoomsScenario, TapTheShopUpgradeItAndFindTheLevelSavedAndShown) {
    const fs::path dir = test_support::FreshTestDir("rooms-shop");
    const std::string out = RunGame(dir,
                                    "wait 300\n"
                                    "open StoreRoomPanel index=0\n"
                                    "panels\n"
                                    "show StoreRoomPanel\n"
                                    "press StoreRoomPanel UpRoom_Nbtn\n"
                                    "press StoreRoomPanel UpRoom_Nbtn\n"
                                    "show StoreRoomPanel\n"
                                    "press StoreRoomPanel Close_btn\n"
                                    "panels\n"
                                    "save\n");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("Level_Text: Lv\\.([0-9]+)"))) << out;
    const int before = std::stoi(m[1]);
    const int saved = SavedShopLevel(dir);
    EXPECT_GT(saved, before) << out;
    EXPECT_TRUE(Has(out, "Level_Text: Lv." + std::to_string(saved))) << out;
    EXPECT_TRUE(Has(out, "UpRoom_Nbtn")) << out;
    // After closing, the button bar is back and the shop panel gone.
    const std::string shown = AnswerLine(out, 9);
    EXPECT_TRUE(Has(shown, "MainMenuPanel")) << out;
    EXPECT_FALSE(Has(shown, "StoreRoomPanel")) << out;
    EXPECT_FALSE(Has(AnswerLine(out, 3), "MainMenuPanel")) << "the button bar hides while a shop is open\n" << out;

    const std::string again = RunGame(dir, "wait 5\nopen StoreRoomPanel index=0\nshow StoreRoomPanel\n");
    EXPECT_TRUE(Has(again, "Level_Text: Lv." + std::to_string(saved))) << again;
    fs::remove_all(dir);
}

}  // namespace
