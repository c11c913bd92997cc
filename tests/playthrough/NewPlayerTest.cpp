// A new player's first minutes, played by taps and presses alone: the tutorial by its overlay,
// then the mall the tutorial hands over.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

TEST_F(PlayThrough, ANewPlayerFollowsTheTutorialToItsEndAndGetsTheHudBack) {
    NewGame();
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    FollowTutorial();
    EXPECT_FALSE(IsShown("GameGuidePanel")) << Panels();
    EXPECT_TRUE(IsShown("TopmostPanel")) << Panels();
    EXPECT_GE(ShopLevel(1), 10) << Map();
    EXPECT_EQ(ShopLevel(2), 0) << Map();
}

TEST_F(PlayThrough, TheTutorialsFirstUpgradeIsPaidFromTheStartingFund) {
    NewGame();
    // Step 3: the hand on the shop's upgrade button, then on its customers button.
    ASSERT_TRUE(FollowTutorialUntil("points at StoreRoomPanel UpRoom_Nbtn"));
    ASSERT_EQ(ShopLevel(1), 1) << Map();
    const std::string panel = Show("StoreRoomPanel");
    ASSERT_LE(Amount(WidgetText(panel, "UpRoomGold_text")), Gold().ToDouble()) << "the fund pays it\n" << panel;
    Press("GameGuidePanel", "Hand_btn");
    EXPECT_EQ(ShopLevel(1), 2) << Map();
    EXPECT_NE(Show("StoreRoomPanel").find("Level_Text: Lv.2"), std::string::npos) << Show("StoreRoomPanel");
    FollowTutorial();
    EXPECT_GE(ShopLevel(1), 10) << Map();
}

TEST_F(PlayThrough, AfterTheTutorialATapOnTheFirstShopAndItsUpgradeButtonRaiseTheLevelTheMallShows) {
    NewGame();
    FollowTutorial();
    ASSERT_FALSE(HasFailure());
    const int level = ShopLevel(1);
    // The tutorial leaves the quest list open, and a customer's card may have come: the player
    // closes both and taps the shop.
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    TapAwayCards();
    // The second shop's lesson comes as soon as its price is in the purse: the player follows
    // it first.
    Wait(2);
    FollowLessonIfShown();
    Tap("ShopRoom0");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    const std::string panel = Show("StoreRoomPanel");
    EXPECT_NE(panel.find("Level_Text: Lv." + std::to_string(level)), std::string::npos) << panel;
    const double price = Amount(WidgetText(panel, "UpRoomGold_text"));
    for (int i = 0; i < 60 && Gold().ToDouble() < price; ++i) Wait(10);
    Press("StoreRoomPanel", "UpRoom_Nbtn");
    EXPECT_EQ(ShopLevel(1), level + 1) << Map();
    EXPECT_NE(Show("StoreRoomPanel").find("Level_Text: Lv." + std::to_string(level + 1)), std::string::npos)
        << Show("StoreRoomPanel");
    Press("StoreRoomPanel", "Close_btn");
    EXPECT_FALSE(IsShown("StoreRoomPanel")) << Panels();
}

// The first sales bring the first customer's card (during the tutorial or just after it) and
// finish the first quests: once the lessons are over the card shows its customer, a tap on the
// mall goes to the card while it shows and to the shop once it has flown; the quest banner came
// and went, it does not say "all quests completed" for good.
TEST_F(PlayThrough, TheFirstCustomersCardShowsOnceTheTutorialIsOverAndThenLeavesTheMallToTheTaps) {
    NewGame();
    FollowTutorial();
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    Wait(1);
    // One sale in fifty brings it; the second shop's lesson comes first when its price does.
    auto cardShows = [&] { return IsShown("UnlockCustomerPanel") && Show("UnlockCustomerPanel").find("bg_btn") != std::string::npos; };
    for (int s = 0; s < 300 && !cardShows(); ++s) {
        if (IsShown("GameGuidePanel")) FollowTutorial();
        // What the lesson leaves open stands over the card.
        if (IsShown("StoreManagerInfoPanel")) Press("StoreManagerInfoPanel", "BgClose_btn");
        if (IsShown("StoreRoomPanel")) Press("StoreRoomPanel", "Close_btn");
        if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
        Wait(1);
    }
    if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
    ASSERT_TRUE(IsShown("UnlockCustomerPanel")) << Panels();
    std::string card = Show("UnlockCustomerPanel");
    EXPECT_FALSE(WidgetText(card, "name_Text").empty()) << "the card shows its customer\n" << card;
    std::string tapped;
    EXPECT_FALSE(TryRun("tap ShopRoom0", tapped)) << "the shown card takes the tap";
    EXPECT_NE(tapped.find("landed on the panel widget UnlockCustomerPanel"), std::string::npos) << tapped;
    EXPECT_FALSE(IsShown("StoreRoomPanel")) << Panels();
    // The main menu's card button under the card's dimmed backdrop: the finger meets the card,
    // which flies off to that button; the album does not open.
    Wait(2);
    std::string pressed;
    EXPECT_FALSE(TryRun("press MainMenuPanel Card_Btn", pressed)) << "the card takes the press";
    EXPECT_NE(pressed.find("landed on the panel widget UnlockCustomerPanel bg_btn (pressed)"), std::string::npos) << pressed;
    EXPECT_FALSE(IsShown("CardCollectionPanel")) << Panels();
    engine::GameObject* flying = engine::ui::UiDriver::FindWidget("UnlockCustomerPanel", "effect_obj");
    EXPECT_TRUE(flying && flying->activeInHierarchy()) << "the card flies to the album's button\n" << Panels();
    TapAwayCards();
    // The second shop's lesson may have come meanwhile: the player follows it first.
    FollowLessonIfShown();
    Tap("ShopRoom0");
    EXPECT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    Wait(3);
    EXPECT_EQ(WidgetText(Show("TipsPanel"), "TaskTipsDec_Text"), "") << Show("TipsPanel");
}

TEST_F(PlayThrough, StepOnesParkingHandsPointAtTheThreeUpgradesAndTheCloseAndNoTab) {
    NewGame();
    ASSERT_TRUE(FollowTutorialUntil("points at ParkingLotPanel"));
    std::vector<std::string> pointed;
    for (int i = 0; i < 40 && pointed.size() < 8; ++i) {
        const std::string shown = Show("GameGuidePanel");
        const size_t at = shown.find("points at ParkingLotPanel");
        if (at == std::string::npos) {
            if (!IsShown("ParkingLotPanel")) break;
            Wait(0.5);  // each hand comes after its delay
            continue;
        }
        const size_t end = shown.find(" -> ", at);
        pointed.push_back(shown.substr(at + 10, end - at - 10));
        Press("GameGuidePanel", "Hand_btn");
    }
    std::string seen;
    for (const auto& p : pointed) seen += "\n  " + p;
    ASSERT_EQ(pointed.size(), 4u) << "the panel's hands:" << seen;
    EXPECT_NE(pointed[0].find("UpParking_Nbtn"), std::string::npos) << seen;
    EXPECT_NE(pointed[1].find("UpFlow_Nbtn"), std::string::npos) << seen;
    EXPECT_NE(pointed[2].find("Boost_Nbtn"), std::string::npos) << seen;
    EXPECT_FALSE(IsShown("ParkingLotPanel")) << "the last hand closed it";
    EXPECT_EQ(seen.find("PublicityTab_btn"), std::string::npos) << seen;
    FollowTutorial();
    EXPECT_GE(ShopLevel(1), 10) << Map();
}

}  // namespace
