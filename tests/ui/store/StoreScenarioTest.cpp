// The store as a new player meets it, through a console script: gems bought with each billing
// outcome, a box opened card by card, the daily gift claimed by advert once.
#include "tests/support/TestPaths.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "framework/files/BinarySerializHelp.h"
#include "player/PlayerData.h"
#include "player/PlayerRecords.h"
#include "support/ProcessState.h"
#include "support/ScratchDir.h"
#include "support/Shell.h"
#include "support/TutorialDone.h"

namespace {

namespace fs = std::filesystem;

TEST(StoreScenario, BuyGemsWithEachOutcomeOpenABoxAndClaimTheDailyGiftOnce) {
    const fs::path dir = test_support::FreshTestDir("store-scenario");
    ASSERT_TRUE(test_support::WriteTutorialDoneSave(dir / "save"));  // the store, not the tutorial
    const std::string L = "Store2_obj/Group_rtrans/";
    // Each billing or ads line comes before the press whose result it decides. The three outcomes
    // go to three different packs, so the saved flags show which of them counted. The box is
    // opened, turned over in full and then closed by its summary, the step that grants its
    // contents. The daily gift is pressed twice, each time with an advert set to complete, so a
    // missing advert cannot be what stops the second claim.
    const std::string script = "wait 10\n"
                               "open StorePanel storeType=5\n"
                               "billing complete\n"
                               "press StorePanel " + L + "jewel_obj/jewel1/Click_btn\n"
                               "wait 1\n"
                               "show StorePanel_GetGoods\n"
                               "press StorePanel_GetGoods Buy_btn\n"
                               "wait 1\n"
                               "billing fail\n"
                               "press StorePanel " + L + "jewel_obj/jewel2/Click_btn\n"
                               "wait 1\n"
                               "show TipsPanel\n"
                               "billing cancel\n"
                               "press StorePanel " + L + "jewel_obj/jewel3/Click_btn\n"
                               "wait 1\n"
                               "press StorePanel " + L + "box_obj/box0/openBtn\n"
                               "wait 1\n"
                               "press OpenBoxPanel open_btn\n"
                               "wait 1\n"
                               "show OpenBoxPanel\n"
                               "press OpenBoxPanel showAll_btn\n"
                               "wait 2\n"
                               "press OpenBoxPanel summaryClose_btn\n"
                               "wait 1\n"
                               "ads complete\n"
                               "press StorePanel " + L + "DailyGift_obj/Row/dailyGiftPack/shopbtn\n"
                               "wait 2\n"
                               "show StorePanel\n"
                               "ads complete\n"
                               "press StorePanel " + L + "DailyGift_obj/Row/dailyGiftPack/shopbtn\n"
                               "wait 2\n"
                               "save\n";
    // The unnamed stream closes at the end of this statement, so the script is fully on disk
    // before the game reads it.
    std::ofstream(dir / "script.txt") << script;
    int status = 0;
    // The fixed seed makes the box roll the same on each run.
    const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 3 --save-dir " +
                                                    (dir / "save").string() + " --script " + (dir / "script.txt").string(),
                                                status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_NE(out.find("jewelCount_Text: 120"), std::string::npos) << out;  // 60 and the first-purchase bonus
    EXPECT_NE(out.find("comTips_Text: Purchase failed"), std::string::npos) << out;
    EXPECT_NE(out.find("counter_Text: 1/1"), std::string::npos) << "the first free box holds one manager\n" << out;
    // The listing is taken between the two claims. The button is greyed but still interactable, so
    // the second press does reach it and the refusal is put to the test.
    EXPECT_NE(out.find("[button] shopbtn \"No ad available\" (interactable, greyed, gray)"), std::string::npos) << out;

    bool ok = false;
    auto saved = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
    // Both are needed: the flag says that the read succeeded, the pointer that there is an object
    // to look at.
    ASSERT_TRUE(ok && saved);
    std::ifstream consts(std::string(IDLEMALL_SOURCE_DIR) + "/data/tables/AppConst.json");
    const nlohmann::json c = nlohmann::json::parse(consts);
    // The expected amounts come from the shipped table, so a change to its starting gems or daily
    // gift does not break the test. The entry is read as a double and cut to whole gems.
    const int64_t daily = static_cast<int64_t>(c["DailyGiftPack"][0].get<double>());
    // A second daily claim, or gems from the failed or cancelled pack, would push the total above
    // this sum.
    EXPECT_EQ(saved->PlainJewel(), c["InitJewel"].get<int64_t>() + 120 + daily)
        << "one gem pack, the failed and cancelled ones nothing, the daily gift once";
    ASSERT_TRUE(saved->storeDataSave);
    // Only the completed purchase marks its pack; the other two keep their first-purchase bonus.
    EXPECT_EQ(saved->storeDataSave->jewel_Frist, (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(saved->tempWorkerId_OpenBox.empty()) << "the box was granted when it closed";
    EXPECT_EQ(saved->openBoxNum[0], 1);
    // Reached only when no ASSERT has failed, so a run that stops early leaves its script and save
    // behind.
    fs::remove_all(dir);
}

// A box left open when the game ends is paid at the next chapter start.
TEST(StoreScenario, AnInterruptedBoxIsPaidAtTheNextStart) {
    const fs::path dir = test_support::FreshTestDir("store-interrupted");
    ASSERT_TRUE(test_support::WriteTutorialDoneSave(dir / "save"));
    // Both runs use one save directory, so the second starts from what the first saved; the script
    // file is overwritten each time. The checks inside are EXPECT because an ASSERT cannot be used
    // in a function that returns a value, so the caller tests the returned pointer.
    auto run = [&](const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        int status = 0;
        const std::string out = test_support::Shell(std::string(IDLEMALL_BINARY_DIR) + "/idlemall --seed 3 --save-dir " +
                                                        (dir / "save").string() + " --script " + (dir / "script.txt").string(),
                                                    status);
        EXPECT_EQ(status, 0) << out;
        bool ok = false;
        auto saved = BinarySerializHelp::DeserializeObj<Vantor::PlayerData>((dir / "save" / "PlayerData.data").string(), ok);
        EXPECT_TRUE(ok && saved) << out;
        return saved;
    };
    // Saves 0.2 s after the box is opened and ends without closing it, so the manager is rolled
    // but not yet granted.
    auto first = run("wait 10\nopen OpenBoxPanel boxIndex=0\npress OpenBoxPanel open_btn\nwait 0.2\nsave\n");
    ASSERT_TRUE(first);
    ASSERT_EQ(first->tempWorkerId_OpenBox.size(), 1u) << "the rolled manager waits in the save";
    const int id = first->tempWorkerId_OpenBox[0].first;
    auto owns = [id](const Vantor::PlayerData& d) {
        if (!d.workerSaveDic) return false;
        // An entry whose value is null does not count as owned, and neither does a save with no
        // worker table at all.
        for (const auto& [k, v] : *d.workerSaveDic)
            if (k == id && v) return true;
        return false;
    };
    // Without this check the last one would prove nothing, since the player might have owned the
    // manager already.
    EXPECT_FALSE(owns(*first));
    // The script never touches the box, so whatever is granted comes from starting the game.
    auto second = run("wait 10\nsave\n");
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->tempWorkerId_OpenBox.empty());
    // An empty list alone could also mean that the manager was lost, so ownership is checked as
    // well.
    EXPECT_TRUE(owns(*second)) << "granted when the mall started";
    fs::remove_all(dir);
}

}  // namespace
