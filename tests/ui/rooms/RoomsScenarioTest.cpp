// The shop room panel as a new player meets it, through a console script: tap the first shop,
// upgrade it twice, close it; the save holds the new level and the panel shows it after a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "framework/files/BinarySerializHelp.h"
#include "player/ChapterData.h"
#include "player/MallRoomRecords.h"
#include "player/PlayerData.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"

namespace {

namespace fs = std::filesystem;

std::string RunGame(const fs::path& dir, const std::string& script) {
    std::ofstream(dir / "script.txt") << script;
    int status = 0;
    const std::string out =
        test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --debug --seed 3 --no-analytics --save-dir " +
                                (dir / "save").string() + " --script " + (dir / "script.txt").string() + " 2>&1",
                            status);
    EXPECT_EQ(status, 0) << out;
    return out;
}

int SavedShopLevel(const fs::path& dir) {
    bool ok = false;
    auto saved = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
    if (!ok || !saved || !saved->chapterData) return -1;
    for (const auto& [id, chapter] : *saved->chapterData)
        if (id == 1 && chapter && !chapter->classRoomSave.empty()) return chapter->classRoomSave[0]->roomLevel;
    return -1;
}

bool Has(const std::string& out, const std::string& text) { return out.find(text) != std::string::npos; }

TEST(RoomsScenario, TapTheShopUpgradeItAndFindTheLevelSavedAndShown) {
    const fs::path dir = test_support::FreshTestDir("rooms-shop");
    const std::string out = RunGame(dir,
                                    "wait 10\n"
                                    "tap ShopRoom0\n"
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
    EXPECT_TRUE(Has(out, "Level_Text: Lv." + std::to_string(before + 2))) << out;
    EXPECT_TRUE(Has(out, "UpRoom_Nbtn")) << out;
    EXPECT_EQ(SavedShopLevel(dir), before + 2);

    const std::string again = RunGame(dir, "wait 5\ntap ShopRoom0\nshow StoreRoomPanel\n");
    EXPECT_TRUE(Has(again, "Level_Text: Lv." + std::to_string(before + 2))) << again;
    fs::remove_all(dir);
}

}  // namespace
