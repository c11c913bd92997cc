// A returning player's mall (the four-shop fixture): upgrades by tap, and the offline earnings of
// an hour away collected on the welcome-back screen, their coins flown to the gold without a trace
// (the ten-shop fixture).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

TEST_F(PlayThrough, ATapOnTheFourthShopOpensItsPanelAndItsUpgradeRaisesTheLevelTheMallShows) {
    LoadFixture("four_shops");
    const int before = ShopLevel(4);
    Tap("ShopRoom3");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    const std::string panel = Show("StoreRoomPanel");
    EXPECT_NE(panel.find("Level_Text: Lv." + std::to_string(before)), std::string::npos) << panel;
    // The price on the button; the mall earns it while the panel stays open.
    const double price = Amount(WidgetText(panel, "UpRoomGold_text"));
    ASSERT_GT(price, 0) << panel;
    for (int i = 0; i < 60 && Gold().ToDouble() < price; ++i) Wait(10);
    Press("StoreRoomPanel", "UpRoom_Nbtn");
    EXPECT_EQ(ShopLevel(4), before + 1) << Map();
}

TEST_F(PlayThrough, AfterAnHourAwayTheWelcomeBackScreenPaysWhatItShows) {
    LoadFixture("four_shops");
    Background(3600);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    const std::string shown = Show("OfflineEarningsPanel");
    const double offered = Amount(WidgetText(shown, "Revenue_Text"));
    EXPECT_GT(offered, 0) << shown;
    const double before = Gold().ToDouble();
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(1);
    EXPECT_FALSE(IsShown("OfflineEarningsPanel")) << Panels();
    const double paid = Gold().ToDouble() - before;
    // The screen rounds to three figures; the mall also earned for a second meanwhile.
    EXPECT_NEAR(paid, offered, offered * 0.02) << shown;
}

// The pieces of the resource-effect layer still shown (flying coins, the amount, the sparkle),
// by name.
std::string EffectsLeft() {
    std::string left;
    engine::GameObject* root = engine::ui::UiDriver::FindPanel("GetResEffPanel");
    if (!root) return left;
    for (auto& holder : root->children())
        for (auto& piece : holder->children())
            if (piece->activeInHierarchy()) left += " " + holder->name() + "/" + piece->name();
    return left;
}

TEST_F(PlayThrough, TheCoinsOfTheCollectedEarningsFlyToTheGoldAndLeaveNothingOverTheMall) {
    LoadFixture("ten_shops");
    Background(3600);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(0.5);
    ASSERT_TRUE(IsShown("GetResEffPanel")) << Panels();
    EXPECT_NE(EffectsLeft(), "") << "the coins and the amount are on their way";
    Wait(5);
    EXPECT_EQ(EffectsLeft(), "") << Panels();
    const std::string shown = Show("GetResEffPanel");
    EXPECT_EQ(shown, "GetResEffPanel:") << "no amount stays on the screen";
}

TEST_F(PlayThrough, TheWelcomeBackScreenIsNotCoveredByALessonThatWasUpWhenThePlayerLeft) {
    NewGame();
    FollowTutorial();
    for (int i = 0; i < 60 && MapRow(2).find("build sign: ready") == std::string::npos; ++i) Wait(10);
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    TapAwayCards();
    Wait(2);
    // The second shop's lesson is up; the player leaves in the middle of it.
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    Background(3600);
    Wait(1);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    EXPECT_NE(Show("GameGuidePanel").find("nothing is up"), std::string::npos) << "the lesson stands aside";
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(3);
    // Collected: the lesson comes back and the player follows it to the second shop.
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    FollowTutorial();
    Wait(5);
    EXPECT_EQ(ShopLevel(2), 1) << Map();
}

}  // namespace

namespace {

// A player back from an hour away right after the tutorial: the offline earnings bring the second
// shop within reach, which asks for its lesson; the lesson waits until the welcome-back screen
// is collected instead of covering it.
TEST_F(PlayThrough, ALessonWaitsForTheWelcomeBackScreenToBeCollected) {
    NewGame();
    FollowTutorial();
    // The mall earns the second shop's price while the player still looks at the quest list,
    // then the player leaves for an hour.
    for (int i = 0; i < 60 && MapRow(2).find("build sign: ready") == std::string::npos; ++i) Wait(10);
    Restart(3600);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    Wait(3);  // the tutorial manager polls its queue every second
    EXPECT_FALSE(IsShown("GameGuidePanel")) << Show("GameGuidePanel");
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(3);
    EXPECT_FALSE(IsShown("OfflineEarningsPanel")) << Panels();
    // Now the lesson comes, and the player follows it to the second shop.
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    FollowTutorial();
    Wait(5);
    EXPECT_EQ(ShopLevel(2), 1) << Map();
}

}  // namespace
