// The store's offers as a returning player meets them: the starter gift pack's books as its row
// shows them and as its purchase pays them, and the welcome-back screen's advert, offered with
// the offline manager too and not carried through a visit to the store, which also leaves a lesson
// the screen set aside to come back.
#include <cmath>
#include <sstream>
#include <vector>

#include "framework/globalmethod/GlobalMethod.h"
#include "framework/language/LanguageMgr.h"
#include "tables/GiftPack.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StoreOffers : public PlayThrough {
protected:
    // The quest list and a new card out of the way.
    void ClearTheView() {
        if (IsShown("QuestPanel")) Press("QuestPanel", "Close_btn");
        TapAwayCards();
    }
    // The texts named `widget` after the line holding `marker`, in order.
    static std::vector<std::string> TextsAfter(const std::string& shown, const std::string& marker, const std::string& widget) {
        std::vector<std::string> out;
        const size_t at = shown.find(marker);
        if (at == std::string::npos) return out;
        std::istringstream in(shown.substr(at));
        for (std::string line; std::getline(in, line);)
            if (const size_t w = line.find(widget + ": "); w != std::string::npos) out.push_back(line.substr(w + widget.size() + 2));
        return out;
    }
    double Books() { return Amount(WidgetText(Show("TopmostPanel"), "goldBrick_text")); }
    // The welcome-back screen after an hour away, with what it offers to pay.
    double ComeBackAfterAnHour() {
        Background(3600);
        EXPECT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
        return Amount(WidgetText(Show("OfflineEarningsPanel"), "Revenue_Text"));
    }
    double Collect() {
        const double before = Gold().ToDouble();
        Press("OfflineEarningsPanel", "Continue_btn");
        Wait(1);
        EXPECT_FALSE(IsShown("OfflineEarningsPanel")) << Panels();
        return Gold().ToDouble() - before;
    }
};

TEST_F(StoreOffers, TheStarterPackShowsItsBooksAndItsPurchasePaysThemAtTheBattleLevelsRate) {
    LoadFixture("four_shops");
    ClearTheView();
    Press("MainMenuPanel", "GiftBag_btn");
    const std::string shown = Show("StorePanel");
    // The row's lines: gems, gold, books.
    const std::vector<std::string> lines = TextsAfter(shown, "starterKit_text", "award_text");
    ASSERT_GE(lines.size(), 3u) << shown;
    const double shownBooks = Amount(lines[2]);
    EXPECT_EQ(shownBooks, GiftPack_DataGetter::GetDataByID(1).UpgradeGuideKey) << shown;
    const double before = Books();

    Run("billing complete");
    Press("StorePanel", "Store2_obj/Group_rtrans/gift1_obj/holidayGiftPack/openBtn");
    Wait(4);  // the bricks fly into the counter
    ASSERT_TRUE(IsShown("StorePanel_GetGoods")) << Panels();
    EXPECT_EQ(Amount(WidgetText(Show("StorePanel_GetGoods"), "Gift1Book_Text")), shownBooks) << "the pop-up repeats the row";
    // Paid: the shown count in units of the current battle level's book rate, truncated.
    const float rate = GlobalMethod::Inst()->GetGoldRevnPerSecond();
    ASSERT_LT(rate, 1.0f) << "a rate below one tells the count from the pay";
    const double paid = Books() - before;
    EXPECT_EQ(paid, std::trunc(rate * static_cast<float>(shownBooks))) << Show("TopmostPanel");
    EXPECT_LT(paid, shownBooks);
}

TEST_F(StoreOffers, AnAdvertWatchedOnTheWelcomeBackScreenDoesNotOutliveAVisitToTheStore) {
    LoadFixture("four_shops");
    const double offered = ComeBackAfterAnHour();
    ASSERT_GT(offered, 0);
    Run("ads complete");
    Press("OfflineEarningsPanel", "Ad_Btn");
    Wait(0.1);
    std::string shown = Show("OfflineEarningsPanel");
    ASSERT_EQ(WidgetText(shown, "x2Text_text"), "X2") << shown;
    // The offer of the offline manager, looked at and closed without buying.
    Press("OfflineEarningsPanel", "NotBuyBG_obj/Buy_Nbtn");
    ASSERT_TRUE(IsShown("StorePanel")) << Panels();
    EXPECT_EQ(WidgetText(Show("StorePanel"), "Head_Text"), LanguageMgr::GetTranstionStr(32, 5));
    Press("StorePanel", "Close_btn");
    Wait(0.1);
    shown = Show("OfflineEarningsPanel");
    EXPECT_EQ(WidgetText(shown, "x2Text_text"), "") << "the screen starts again\n" << shown;
    EXPECT_TRUE(Has(shown, "] Ad_Btn ")) << "the advert is offered again\n" << shown;
    // The screen rounds to three figures; the mall also earned a little meanwhile.
    EXPECT_NEAR(Collect(), offered, offered * 0.02) << shown;
}

// The welcome-back screen's manager offer opens the store over the screen: the offer is bought
// where a finger lands on it, the goods taken, the store closed; the screen is back in front,
// shows the manager owned, and pays at the manager's rate.
TEST_F(StoreOffers, TheManagerBoughtFromTheWelcomeBackScreensOfferShowsOwnedOnItWhenTheStoreCloses) {
    LoadFixture("four_shops");
    ASSERT_GT(ComeBackAfterAnHour(), 0);
    ASSERT_TRUE(Has(Show("OfflineEarningsPanel"), "Buy_Nbtn")) << Show("OfflineEarningsPanel");
    Press("OfflineEarningsPanel", "NotBuyBG_obj/Buy_Nbtn");
    ASSERT_TRUE(IsShown("StorePanel")) << Panels();
    PayForTheOfflineManagersOffer();
    Press("StorePanel", "Close_btn");
    Wait(0.1);
    EXPECT_FALSE(IsShown("StorePanel")) << Panels();
    const std::string shown = Show("OfflineEarningsPanel");
    EXPECT_TRUE(Has(shown, "BuyMax_Text")) << "the manager owned on the screen\n" << shown;
    EXPECT_TRUE(Has(shown, "] Jewel_Nbtn ")) << "the manager's gem button\n" << shown;
    EXPECT_GT(Collect(), 0);
}

// The lesson that stood aside for the welcome-back screen still comes back after a look at the
// store from it.
TEST_F(StoreOffers, ALessonSetAsideForTheWelcomeBackScreenComesBackAfterAVisitToTheStore) {
    NewGame();
    FollowTutorial();
    for (int i = 0; i < 60 && MapRow(2).find("build sign: ready") == std::string::npos; ++i) Wait(10);
    ClearTheView();
    Wait(2);
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    Background(3600);
    Wait(1);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    Press("OfflineEarningsPanel", "NotBuyBG_obj/Buy_Nbtn");
    ASSERT_TRUE(IsShown("StorePanel")) << Panels();
    Press("StorePanel", "Close_btn");
    Wait(0.1);
    EXPECT_TRUE(Has(Show("GameGuidePanel"), "nothing is up")) << "the lesson still stands aside";
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(3);
    ASSERT_TRUE(IsShown("GameGuidePanel")) << Panels();
    FollowTutorial();
    Wait(5);
    EXPECT_EQ(ShopLevel(2), 1) << Map();
}

TEST_F(StoreOffers, WithTheOfflineManagerTheWelcomeBackScreenOffersTheAdvertBesideTheGems) {
    LoadFixture("four_shops");
    ClearTheView();
    Press("MainMenuPanel", "JewelShop_Btn");
    ASSERT_NO_FATAL_FAILURE(BuyTheOfflineManager());
    Press("StorePanel", "Close_btn");
    Wait(1);

    const double offered = ComeBackAfterAnHour();
    ASSERT_GT(offered, 0);
    const std::string shown = Show("OfflineEarningsPanel");
    ASSERT_TRUE(Has(shown, "] Ad_Btn ")) << shown;
    EXPECT_TRUE(Has(shown, "] Jewel_Nbtn ")) << shown;
    Run("ads complete");
    Press("OfflineEarningsPanel", "Ad_Btn");
    Wait(0.1);
    EXPECT_EQ(WidgetText(Show("OfflineEarningsPanel"), "x2Text_text"), "X2") << Show("OfflineEarningsPanel");
    EXPECT_NEAR(Collect(), 2 * offered, offered * 0.04) << shown;
}

}  // namespace
