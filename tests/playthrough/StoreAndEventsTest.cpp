// A returning player's store and the mall's timed events, reached by presses on the HUD and taps
// on the mall alone: each store button opens its own page, a bought offline manager reads as
// owned and is not sold again, the billboard sells publicity and the car park shows its spaces,
// and the investor, the tour bus and a super customer tapped in the mall offer their own reward
// and pay it.
#include <cmath>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UiDriver.h"
#include "framework/language/LanguageMgr.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class StoreAndEvents : public PlayThrough {
protected:
    static engine::GameObject* Widget(const std::string& panel, const std::string& path) {
        return engine::ui::UiDriver::FindWidget(panel, path);
    }
    static bool Seen(const std::string& panel, const std::string& path) {
        engine::GameObject* go = Widget(panel, path);
        return go && go->activeInHierarchy();
    }
    // What the store shows once its scroll has settled: "offer no ads" or "offer manager" for a
    // single offer, "list SECTION" for the list scrolled to SECTION ("top" when not scrolled).
    std::string StorePage() {
        if (!IsShown("StorePanel")) return "no store";
        Wait(1);
        if (Seen("StorePanel", "Store1_obj")) {
            if (Seen("StorePanel", "Store1_obj/offline_obj")) return "offer manager";
            return Seen("StorePanel", "Store1_obj/FreeAds_obj") ? "offer no ads" : "offer ?";
        }
        engine::GameObject* content = Widget("StorePanel", "Store2_obj/Group_rtrans");
        if (!content) return "no list";
        const float y = content->transform()->localPosition().y;
        if (std::fabs(y) < 1) return "list top";
        for (const char* s : {"gift1_obj", "gift2_obj", "gift3_obj", "vip_obj", "jewel_obj", "box_obj", "DailyGift_obj",
                              "gold_obj", "fruit_obj"})
            if (engine::GameObject* section = Widget("StorePanel", std::string("Store2_obj/Group_rtrans/") + s);
                section && std::fabs(y + section->transform()->localPosition().y) < 1)
                return std::string("list ") + s;
        return "list between sections";
    }
    // The player clears what stands between them and the mall: the quest list, a new card.
    void ClearTheView() {
        for (const char* p : {"QuestPanel", "StorePanel", "AdsEventPanel_Left"})
            if (IsShown(p)) Press(p, "Close_btn");
        TapAwayCards();
    }
    // The first line naming `widget` after the line holding `marker`, within its section (up to
    // the next section's head); "" when there is none.
    static std::string LineAfter(const std::string& shown, const std::string& marker, const std::string& widget) {
        const size_t at = shown.find(marker);
        if (at == std::string::npos) return "";
        std::istringstream in(shown.substr(at));
        for (std::string line; std::getline(in, line);) {
            if (Has(line, "Head_Text")) break;
            if (Has(line, widget)) return line;
        }
        return "";
    }
    static std::string Lang(int group, int key) { return LanguageMgr::GetTranstionStr(group, key); }
    bool SpeedUpRunning() { return Has(Show("MainMenuPanel"), "Time_text"); }
};

TEST_F(StoreAndEvents, EachStoreButtonOfTheHudOpensItsOwnPage) {
    LoadFixture("four_shops");
    struct Case {
        const char* panel;
        const char* button;
        const char* page;
    } cases[] = {
        {"MainMenuPanel", "FreeOfAd_Btn", "offer no ads"},
        {"MainMenuPanel", "JewelShop_Btn", "list top"},
        {"MainMenuPanel", "Administrator_btn", "offer no ads"},
        {"MainMenuPanel", "GiftBag_btn", "list gift2_obj"},
        {"TopmostPanel", "jewel_btn", "list jewel_obj"},
        {"TopmostPanel", "goldBrick_btn", "list fruit_obj"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + " " + c.button);
        ClearTheView();
        Press(c.panel, c.button);
        EXPECT_EQ(StorePage(), c.page) << Show("StorePanel");
        const std::string head = WidgetText(Show("StorePanel"), "Head_Text");
        EXPECT_EQ(head, Lang(32, std::string(c.page).rfind("list", 0) == 0 ? 2 : 1)) << Show("StorePanel");
    }
}

TEST_F(StoreAndEvents, TheOfflineManagerBoughtInTheStoreReadsOwnedEverywhereAndIsNotSoldAgain) {
    LoadFixture("four_shops");
    ClearTheView();
    const std::string row = "Store2_obj/Group_rtrans/vip_obj/vip1/";
    Press("MainMenuPanel", "JewelShop_Btn");
    // The manager's row: its name, then its button with the price on it.
    const std::string managerRow = LineAfter(Show("StorePanel"), "name_text: " + Lang(32, 5), "Click_btn");
    ASSERT_TRUE(Has(managerRow, "$") && Has(managerRow, "(interactable")) << Show("StorePanel");
    ASSERT_NO_FATAL_FAILURE(BuyTheOfflineManager());

    const std::string owned = Lang(32, 43);
    auto ownedIn = [&](const std::string& panel, const std::string& mark, const std::string& button) {
        const std::string shown = Show(panel);
        EXPECT_EQ(WidgetText(shown, mark), owned) << shown;
        std::string answer;
        EXPECT_FALSE(TryRun("press " + panel + " " + button, answer)) << "nothing to buy: " << answer;
    };
    // Back on the list: its manager row is owned.
    ASSERT_EQ(StorePage(), "list top");
    ownedIn("StorePanel", "ClickMax_Text", row + "Click_btn");
    Press("StorePanel", "Close_btn");
    // The double income's offer of the same manager, behind the manager's own form of the button.
    Press("MainMenuPanel", "DoubleIncome2_Btn");
    ownedIn("DualIncomePanel", "BuyMax_Text", "Buy_Nbtn");
    Press("DualIncomePanel", "Close_btn");

    // An hour away: the welcome-back screen offers no manager to buy, and the store still knows.
    Restart(3600);
    ASSERT_TRUE(IsShown("OfflineEarningsPanel")) << Panels();
    ownedIn("OfflineEarningsPanel", "BuyMax_Text", "NotBuyBG_obj/Buy_Nbtn");
    Press("OfflineEarningsPanel", "Continue_btn");
    Wait(2);
    ClearTheView();
    Press("MainMenuPanel", "JewelShop_Btn");
    ownedIn("StorePanel", "ClickMax_Text", row + "Click_btn");
    EXPECT_FALSE(Has(LineAfter(Show("StorePanel"), "name_text: " + Lang(32, 5), "Click_btn"), "interactable"))
        << Show("StorePanel");
}

TEST_F(StoreAndEvents, TheBillboardTappedSellsPublicityAndTheCarParkTappedShowsItsSpaces) {
    LoadFixture("four_shops");
    ClearTheView();
    Tap("Billboard");
    std::string shown = Show("ParkingLotPanel");
    EXPECT_EQ(WidgetText(shown, "title_text"), Lang(15, 1)) << shown;
    EXPECT_FALSE(Has(shown, "UpParking_Nbtn")) << "the publicity view, not the car park's\n" << shown;
    const std::string level = WidgetText(shown, "flowLevel_text");
    const double before = Gold().ToDouble();
    Press("ParkingLotPanel", "UpFlow_Nbtn");
    shown = Show("ParkingLotPanel");
    EXPECT_NE(WidgetText(shown, "flowLevel_text"), level) << "one level more of publicity\n" << shown;
    EXPECT_LT(Gold().ToDouble(), before) << "paid in gold";
    Press("ParkingLotPanel", "Close_btn");
    Wait(1);
    Tap("ParkingLot");
    shown = Show("ParkingLotPanel");
    EXPECT_EQ(WidgetText(shown, "title_text"), Lang(15, 3)) << shown;
    EXPECT_TRUE(Has(shown, "UpParking_Nbtn")) << shown;
    EXPECT_FALSE(Has(shown, "UpFlow_Nbtn")) << shown;
}

TEST_F(StoreAndEvents, TheInvestorTappedInTheMallPaysTheSumItOffers) {
    LoadFixture("four_shops");
    const std::string investor = WaitForTappable("InvestorRole", 400);
    ASSERT_FALSE(investor.empty()) << Run("objects");
    ClearTheView();
    // Its side button and the figure open the same offer.
    Press("MainMenuPanel", "item2_btn");
    EXPECT_EQ(WidgetText(Show("AdsEventPanel_Left"), "Name_text"), Lang(107, 4)) << Show("AdsEventPanel_Left");
    Press("AdsEventPanel_Left", "Close_btn");
    Tap(investor);
    const std::string shown = Show("AdsEventPanel_Left");
    EXPECT_EQ(WidgetText(shown, "Name_text"), Lang(107, 4)) << shown;
    const double offered = Amount(WidgetText(shown, "RewardDesc_Text"));
    ASSERT_GT(offered, 0) << shown;
    // The investor's first offer is free of an advert.
    const double before = Gold().ToDouble();
    Press("AdsEventPanel_Left", "Ad_Nbtn");
    Wait(1);
    EXPECT_FALSE(IsShown("AdsEventPanel_Left")) << Panels();
    // The screen rounds to three figures; the mall earns meanwhile, a little.
    EXPECT_NEAR(Gold().ToDouble() - before, offered, offered * 0.05) << shown;
    EXPECT_FALSE(SpeedUpRunning()) << "the investor pays; it does not speed the mall up";
}

TEST_F(StoreAndEvents, TheTourBusTappedInTheMallPaysItsCustomersAfterTheAdvert) {
    LoadFixture("four_shops");
    // The bus drives in; once parked, its offer stands and its side button shows.
    for (int i = 0; i < 50 && !Has(Show("MainMenuPanel"), "item3_btn"); ++i) Wait(10);
    const std::string bus = Tappable("bus");
    ASSERT_FALSE(bus.empty()) << Run("objects");
    ClearTheView();
    Press("MainMenuPanel", "item3_btn");
    EXPECT_EQ(WidgetText(Show("AdsEventPanel_Left"), "Name_text"), Lang(107, 7)) << Show("AdsEventPanel_Left");
    Press("AdsEventPanel_Left", "Close_btn");
    Tap(bus);
    const std::string shown = Show("AdsEventPanel_Left");
    EXPECT_EQ(WidgetText(shown, "Name_text"), Lang(107, 7)) << shown;
    const double offered = Amount(WidgetText(shown, "RewardGoldCount_Text"));
    ASSERT_GT(offered, 0) << shown;
    const double before = Gold().ToDouble();
    Run("ads complete");
    Press("AdsEventPanel_Left", "Ad_Nbtn");
    Wait(1);
    EXPECT_FALSE(IsShown("AdsEventPanel_Left")) << Panels();
    EXPECT_NEAR(Gold().ToDouble() - before, offered, offered * 0.05) << shown;
    EXPECT_FALSE(SpeedUpRunning()) << "the bus pays; it does not speed the mall up";
}

TEST_F(StoreAndEvents, ASuperCustomerTappedInTheMallShowsItselfAndPaysWhenTheStaffIsStrongEnough) {
    LoadFixture("ten_shops");
    const std::string monster = WaitForTappable("Monster", 600);
    ASSERT_FALSE(monster.empty()) << Run("objects");
    ClearTheView();
    Tap(monster);
    ASSERT_TRUE(IsShown("SuperCustomerPanel")) << Panels();
    const std::string shown = Show("SuperCustomerPanel");
    EXPECT_FALSE(WidgetText(shown, "Hand_text").empty()) << "the customer's own name\n" << shown;
    const double reward = Amount(WidgetText(shown, "Item2Prower_Text"));
    EXPECT_GT(reward, 0) << shown;
    // The fixture's staff has the power it asks: the serve button is green.
    ASSERT_TRUE(Has(shown, "GreenBtn_Nbtn \"" + Lang(51, 2) + "\" (interactable, green)")) << shown;
    const double before = Gold().ToDouble();
    Press("SuperCustomerPanel", "GreenBtn_Nbtn");
    EXPECT_FALSE(IsShown("SuperCustomerPanel")) << Panels();
    // The reward with whatever the shops took in the same frame.
    EXPECT_GE(Gold().ToDouble() - before, reward) << shown;
    Wait(1);
    EXPECT_TRUE(Tappable("Monster").empty()) << "served, it leaves its spot\n" << Run("objects");
}

}  // namespace
