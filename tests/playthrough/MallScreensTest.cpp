// The mall's own screens as a player meets them: a shop's shopping time levelled to its top on
// its panel pays the room's four milestones, one per step; the building list shows the next
// shop's price on its button whether or not the purse covers it, and a press it cannot pay, or on
// a shop already built, takes nothing; the top bar's store buttons turn an open store to their
// page, and the brick counter leaves with the store.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The line of `show` that names `widget`, and the line below it, or "".
std::string LinesOf(const std::string& shown, const std::string& widget) {
    const size_t at = shown.find(" " + widget + " ");
    if (at == std::string::npos) return "";
    const size_t b = shown.rfind('\n', at) + 1;
    const size_t end = shown.find('\n', shown.find('\n', at) + 1);
    return shown.substr(b, end == std::string::npos ? std::string::npos : end - b);
}

class MallScreens : public PlayThrough {
protected:
    // The mall stars on the top bar's star counter.
    int Stars() {
        const std::string line = LinesOf(Show("TopmostPanel"), "StarBg_btn");
        const size_t q = line.find('"');
        return q == std::string::npos ? -1 : std::atoi(line.c_str() + q + 1);
    }
    // Where the top bar's sliding brick counter sits (anchored x: in at 120, out at -180).
    static float BrickCounterX() {
        engine::GameObject* go = engine::ui::UiDriver::FindWidget("TopmostPanel", "goldBrick_trans");
        auto* r = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
        return r ? r->anchoredPosition().x : NAN;
    }
};

// Shopping time 1 to 20 on the second shop's panel: the milestones at a quarter, a half, three
// quarters and the top each add the room's one star, on the step that reaches them.
TEST_F(MallScreens, NineteenShoppingTimeStepsOnAShopsPanelPayItsFourMilestonesOnTheStepsThatReachThem) {
    LoadFixture("shop_times_unbought");
    Tap("ShopRoom1");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    std::vector<int> paidAt;
    int stars = Stars();
    ASSERT_GE(stars, 0) << Show("TopmostPanel");
    for (int level = 2; level <= 20; ++level) {
        const double before = Gold().ToDouble();
        Press("StoreRoomPanel", "TimeUp_Nbtn");
        ASSERT_LT(Gold().ToDouble(), before) << "step to " << level << " bought\n" << Show("StoreRoomPanel");
        const int now = Stars();
        if (now != stars) {
            EXPECT_EQ(now, stars + 1) << "one milestone, one star, at " << level;
            paidAt.push_back(level);
        }
        stars = now;
    }
    EXPECT_EQ(paidAt, (std::vector<int>{5, 10, 15, 20}));
    // At the top the button gives way to its marker and nothing more is sold.
    const std::string panel = Show("StoreRoomPanel");
    EXPECT_FALSE(Has(panel, "[button] TimeUp_Nbtn")) << panel;
    std::string answer;
    EXPECT_FALSE(TryRun("press StoreRoomPanel TimeUp_Nbtn", answer)) << answer;
    EXPECT_EQ(Stars(), stars);
}

// The fifth shop is out of reach of the four-shop mall's purse: its row's button is grey and still
// shows what the shop costs; a press takes nothing. The rows after it name the shop to build first;
// a built shop's row has no button to press.
TEST_F(MallScreens, TheBuildingListShowsTheNextShopsPriceOnItsGreyButtonAndAPressItCannotPayTakesNothing) {
    LoadFixture("four_shops");
    Press("MainMenuPanel", "forms_btn");
    ASSERT_TRUE(IsShown("MallManagtPanel")) << Panels();
    const std::string list = Show("MallManagtPanel");
    const std::string row = LinesOf(list, "item4/UnlockBtn");
    EXPECT_TRUE(Has(row, "greyed")) << list;
    EXPECT_TRUE(Has(row, "UnlockGoldText: 4.67M")) << "the price, under the grey button\n" << list;
    EXPECT_TRUE(Has(list, "lock_text: Build Bookstore first")) << list;
    const double gold = Gold().ToDouble();
    ASSERT_LT(gold, 4679440) << Status();
    Press("MallManagtPanel", "item4/UnlockBtn");
    EXPECT_NEAR(Gold().ToDouble(), gold, gold * 0.01) << "nothing taken";
    EXPECT_TRUE(Has(LinesOf(Show("MallManagtPanel"), "item4/UnlockBtn"), "greyed")) << "and nothing bought";
    std::string answer;
    EXPECT_FALSE(TryRun("press MallManagtPanel item0/UnlockBtn", answer)) << "a built shop is not sold again: " << answer;
    Press("MallManagtPanel", "CloseBtn_Btn");
    Wait(4);
    EXPECT_EQ(ShopLevel(5), 0) << Map();
    EXPECT_FALSE(IsShown("StepBuildPanel")) << Panels();
}

// The store opened from the top bar's gems, then its bricks pressed with the store still open: the
// open store turns to the bricks' section (it is not shown a second time: its close first turns
// back to the gems), and the brick counter, in while the store is open, slides out when it closes
// (the store counted once, not per press).
TEST_F(MallScreens, TheTopBarsBricksPressedInAnOpenStoreTurnItToTheirPageAndTheCounterLeavesWithTheStore) {
    LoadFixture("four_shops");
    for (const char* p : {"QuestPanel"})
        if (IsShown(p)) Press(p, "Close_btn");
    TapAwayCards();
    Press("TopmostPanel", "jewel_btn");
    ASSERT_TRUE(IsShown("StorePanel")) << Panels();
    Wait(1);
    EXPECT_NEAR(BrickCounterX(), 120, 0.5) << "in while the store is open";
    std::string answer;
    ASSERT_TRUE(TryRun("press TopmostPanel goldBrick_btn", answer)) << "the top bar stays above the store: " << answer;
    Wait(1);
    EXPECT_TRUE(IsShown("StorePanel")) << "the same store, turned to the bricks' section";
    // The store's close first goes back to the section it was opened on (it was turned, not
    // opened again), then closes it.
    Press("StorePanel", "Close_btn");
    Wait(1);
    EXPECT_TRUE(IsShown("StorePanel")) << "back on the gems' section";
    EXPECT_NEAR(BrickCounterX(), 120, 0.5);
    Press("StorePanel", "Close_btn");
    Wait(1);
    EXPECT_FALSE(IsShown("StorePanel")) << Panels();
    EXPECT_NEAR(BrickCounterX(), -180, 0.5) << "out once the store has gone";
}

}  // namespace
