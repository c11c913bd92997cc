// The mall-management screen's building list and the map of malls, reached from the HUD: a shop
// bought in the list stands built in the mall once the list closes, paid once; the second mall is
// opened from the map when its stars and gold are met, and the player walks between the two.
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of `show` that names `widget`, or "".
std::string LineOf(const std::string& shown, const std::string& widget) {
    const size_t at = shown.find(" " + widget + " ");
    if (at == std::string::npos) return "";
    const size_t b = shown.rfind('\n', at) + 1;
    return shown.substr(b, shown.find('\n', at) - b);
}

constexpr double kFifthShopPrice = 4679440;

TEST_F(PlayThrough, AShopBoughtInTheBuildingListIsBuiltWhenTheListClosesAndIsPaidOnce) {
    LoadFixture("fifth_shop_affordable");
    ASSERT_EQ(ShopLevel(5), 0) << Map();
    Press("MainMenuPanel", "forms_btn");
    ASSERT_TRUE(IsShown("MallManagtPanel")) << Panels();
    // Ten rows of one template: the console names each row's button by its row.
    const std::string list = Show("MallManagtPanel");
    ASSERT_TRUE(Has(LineOf(list, "item4/UnlockBtn"), "interactable")) << list;
    const double before = Gold().ToDouble();
    Press("MallManagtPanel", "item4/UnlockBtn");
    const double bought = Gold().ToDouble();
    EXPECT_NEAR(before - bought, kFifthShopPrice, kFifthShopPrice * 0.01) << "the list takes the price";
    Press("MallManagtPanel", "CloseBtn_Btn");
    Wait(5);
    // Built in the running mall, by its build sign, and nothing taken a second time.
    EXPECT_EQ(ShopLevel(5), 1) << Map();
    EXPECT_FALSE(IsShown("StepBuildPanel")) << Panels();
    EXPECT_GE(Gold().ToDouble(), bought) << "the sign charged the shop again";
    Tap("ShopRoom4");
    EXPECT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    // Still there after a restart, and not bought again.
    Restart(5);
    EXPECT_EQ(ShopLevel(5), 1) << Map();
    EXPECT_GE(Gold().ToDouble(), bought) << Status();
}

TEST_F(PlayThrough, WithItsStarsAndGoldMetTheSecondMallIsOpenedFromTheMapAndThePlayerWalksBetweenBoth) {
    LoadFixture("chapter2_affordable");
    Press("MainMenuPanel", "Map_btn");
    ASSERT_TRUE(IsShown("ChapterMapPanel")) << Panels();
    std::string shown = Show("ChapterMapPanel");
    // One enter button per mall, each named by its item; the second mall's is live now that its
    // stars are met, under the unlock button that takes its price.
    EXPECT_TRUE(Has(LineOf(shown, "mapItem1/green_Btn"), "(interactable, green)")) << shown;
    ASSERT_TRUE(Has(LineOf(shown, "Unlock_Btn"), "(interactable")) << shown;
    std::string answer;
    EXPECT_FALSE(TryRun("press ChapterMapPanel green_Btn", answer)) << "five buttons of that name: " << answer;
    const double gold = Gold().ToDouble();
    Press("ChapterMapPanel", "Unlock_Btn");
    Wait(12);
    ASSERT_TRUE(Has(Status(), "scene Chapter_2")) << Status();
    FollowTutorial();  // the second mall's introduction
    EXPECT_GE(ShopLevel(1), 1) << Map();

    // Back to the first mall by its enter button: the price was taken once.
    Press("MainMenuPanel", "Map_btn");
    Press("ChapterMapPanel", "mapItem0/green_Btn");
    Wait(12);
    ASSERT_TRUE(Has(Status(), "scene Chapter_1")) << Status();
    // The first mall earned meanwhile, far less than the 600B it paid.
    EXPECT_LT(Gold().ToDouble(), gold - 3e11) << Status();
    EXPECT_GT(ShopLevel(10), 0) << "the first mall as it was left\n" << Map();
    // And into the second mall again, free now that it is open.
    Press("MainMenuPanel", "Map_btn");
    shown = Show("ChapterMapPanel");
    EXPECT_FALSE(Has(LineOf(shown, "Unlock_Btn"), "[button]")) << "opened: no price any more\n" << shown;
    Press("ChapterMapPanel", "mapItem1/green_Btn");
    Wait(12);
    EXPECT_TRUE(Has(Status(), "scene Chapter_2")) << Status();
}

}  // namespace
