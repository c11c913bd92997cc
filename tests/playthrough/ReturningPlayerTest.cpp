// A returning player's mall (the four-shop fixture): upgrades by tap, and the offline earnings of
// an hour away collected on the welcome-back screen.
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

}  // namespace
