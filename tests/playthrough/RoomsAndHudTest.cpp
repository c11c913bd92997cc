// The rooms' own purchases and the HUD's screens, reached by taps on the mall and presses on shown
// panels alone: a shop's manager hired on its panel, the vending machine's item levelled, a seat
// and a waiter bought at the food court, each HUD button's screen opened and closed, and the mall
// named from the ranking button and seen in the open list.
#include <regex>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDriver.h"
#include "tests/playthrough/PlayThrough.h"

namespace {

using playthrough::PlayThrough;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The `map` line of a facility ("canteen", "vending").
std::string Facility(const std::string& map, const std::string& kind) {
    std::istringstream in(map);
    for (std::string l; std::getline(in, l);)
        if (l.find(" " + kind + " ") != std::string::npos) return l;
    return "";
}

// The number after `label` in `line`, or -1.
long long Figure(const std::string& line, const std::string& label) {
    std::smatch m;
    if (!std::regex_search(line, m, std::regex("(^| )" + label + " (\\d+)"))) return -1;
    return std::stoll(m[2]);
}

// The `staff` rows that start with `prefix` and hold `part`.
int StaffRows(const std::string& staff, const std::string& prefix, const std::string& part) {
    std::istringstream in(staff);
    int n = 0;
    for (std::string r; std::getline(in, r);)
        if (r.rfind(prefix, 0) == 0 && Has(r, part)) ++n;
    return n;
}

// A whole amount as the panels write it ("10,240").
long long Whole(std::string text) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    return digits.empty() ? -1 : std::stoll(digits);
}

TEST_F(PlayThrough, AManagerHiredOnTheSecondShopsPanelWorksInTheShopAndShowsOnThePanel) {
    LoadFixture("four_shops");
    ASSERT_EQ(StaffRows(Staff(), "ShopRoom 2 ", "manager"), 0) << Staff();
    Tap("ShopRoom1");
    ASSERT_TRUE(IsShown("StoreRoomPanel")) << Panels();
    ASSERT_EQ(WidgetText(Show("StoreRoomPanel"), "workerLock_Text"), "Not hired") << Show("StoreRoomPanel");
    // The manager area opens the shop's own manager, offered for an advert.
    Press("StoreRoomPanel", "ClickWorker_btn");
    ASSERT_TRUE(IsShown("StoreManagerInfoPanel")) << Panels();
    const std::string offer = Show("StoreManagerInfoPanel");
    EXPECT_EQ(WidgetText(offer, "Title_Text"), "Managers") << offer;
    const std::string skill = WidgetText(offer, "mainSkillName_Text");
    ASSERT_FALSE(skill.empty()) << offer;
    Run("ads complete");
    Press("StoreManagerInfoPanel", "unlockWorker_Nbtn");
    Wait(2);
    EXPECT_FALSE(IsShown("StoreManagerInfoPanel")) << "hired, the offer closes\n" << Panels();
    // The mall: the shop has its manager. The panel: the manager's main skill instead of the lock.
    EXPECT_EQ(StaffRows(Staff(), "ShopRoom 2 ", "manager"), 1) << Staff();
    const std::string panel = Show("StoreRoomPanel");
    EXPECT_FALSE(Has(panel, "workerLock_Text")) << panel;
    EXPECT_EQ(WidgetText(panel, "mainUISkillName_Text"), skill) << panel;
    // The other shops keep what they had.
    EXPECT_EQ(StaffRows(Staff(), "ShopRoom 3 ", "manager"), 0) << Staff();
}

// The picture a shown widget of a shown panel shows ("atlas:sprite"), or "" when it shows none.
std::string Picture(const std::string& panel, const std::string& widget) {
    engine::GameObject* go = engine::ui::UiDriver::FindWidget(panel, widget);
    auto* img = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::Image>() : nullptr;
    return img && img->enabled() && img->sprite ? img->sprite.texture + ":" + img->sprite.name : "";
}

TEST_F(PlayThrough, AManagersPricesShowTheirCurrencysPicturesForHireAndForALevel) {
    LoadFixture("four_shops");
    Tap("ShopRoom1");
    Press("StoreRoomPanel", "ClickWorker_btn");
    ASSERT_TRUE(IsShown("StoreManagerInfoPanel")) << Panels();
    // Not hired: the gold price, with the gold coin beside it.
    const std::string offer = Show("StoreManagerInfoPanel");
    EXPECT_NE(WidgetText(offer, "unlockJewelNum_Text"), "") << offer;
    EXPECT_EQ(Picture("StoreManagerInfoPanel", "pricePart/jewel_obj"), "GoldIcon:gold_s");
    Run("ads complete");
    Press("StoreManagerInfoPanel", "unlockWorker_Nbtn");
    Wait(2);
    ASSERT_FALSE(IsShown("StoreManagerInfoPanel")) << Panels();
    // Hired: the next level's price in gold bricks, with the brick beside it and not the jewel.
    Press("StoreRoomPanel", "ClickWorker_btn");
    ASSERT_TRUE(IsShown("StoreManagerInfoPanel")) << Panels();
    const std::string owned = Show("StoreManagerInfoPanel");
    EXPECT_NE(WidgetText(owned, "UpJewelNum_Text"), "") << owned;
    EXPECT_EQ(Picture("StoreManagerInfoPanel", "Up_NBtn/gold_obj"), "GoldIcon:book_s");
    EXPECT_EQ(Picture("StoreManagerInfoPanel", "Up_NBtn/jewel1_obj"), "");
}

TEST_F(PlayThrough, TheVendingMachinesItemLevelledOnItsPanelIsSoldAtItsNewPriceInTheMall) {
    LoadFixture("ten_shops");
    Tap("VendingMachine");
    ASSERT_TRUE(IsShown("VendingMPanel")) << Panels();
    std::string shown = Show("VendingMPanel");
    EXPECT_EQ(WidgetText(shown, "Title_Text"), "Vending Machine") << shown;
    ASSERT_EQ(WidgetText(shown, "lv_text"), "1") << shown;
    const long long price = Whole(WidgetText(shown, "GoldCount_Text"));
    ASSERT_GT(price, 0) << shown;
    const double gold = Gold().ToDouble();
    Press("VendingMPanel", "GreenButton_Nbtn");
    shown = Show("VendingMPanel");
    EXPECT_EQ(WidgetText(shown, "lv_text"), "2") << shown;
    const long long newPrice = Whole(WidgetText(shown, "GoldCount_Text"));
    EXPECT_GT(newPrice, price) << shown;
    EXPECT_LT(Gold().ToDouble(), gold) << "paid in gold";
    Press("VendingMPanel", "CloseBtn_Btn");
    // Every use from now on pays the new price.
    const std::string before = Facility(Map(), "vending");
    ASSERT_EQ(Figure(before, "uses"), 0) << before;
    std::string after = before;
    for (int i = 0; i < 60 && Figure(after, "uses") < 2; ++i) {
        Wait(10);
        after = Facility(Map(), "vending");
    }
    ASSERT_GE(Figure(after, "uses"), 2) << after;
    EXPECT_EQ(Figure(after, "takings"), Figure(after, "uses") * newPrice) << after;
}

TEST_F(PlayThrough, SeatsAndAWaiterBoughtOnTheFoodCourtsPanelShowInTheMallAndItsStaff) {
    LoadFixture("ten_shops");
    const std::string court = Facility(Map(), "canteen");
    const long long seats = Figure(court, "seats");
    ASSERT_GT(seats, 0) << court;
    const int waiters = StaffRows(Staff(), "canteen ", " sales ");
    Tap("CanteenRoom");
    ASSERT_TRUE(IsShown("FoodCourtPanel")) << Panels();
    std::string shown = Show("FoodCourtPanel");
    EXPECT_EQ(WidgetText(shown, "title1_Text"), "Food Court") << shown;
    EXPECT_EQ(WidgetText(shown, "sitCount_Text"), std::to_string(seats) + "Seats") << shown;
    // More seats: the court's row in `map` counts them, one place each.
    Press("FoodCourtPanel", "UnlockSit_Nbtn");
    const std::string more = Facility(Map(), "canteen");
    const long long seatsNow = Figure(more, "seats");
    EXPECT_GT(seatsNow, seats) << more;
    EXPECT_TRUE(std::regex_search(more, std::regex("customers \\d+/" + std::to_string(seatsNow) + " "))) << more;
    EXPECT_EQ(WidgetText(Show("FoodCourtPanel"), "sitCount_Text"), std::to_string(seatsNow) + "Seats");
    // The second waiter's place: hired, it works in the court.
    Press("FoodCourtPanel", "sales_SceneBtn1");
    shown = Show("FoodCourtPanel");
    ASSERT_EQ(WidgetText(shown, "lv_Text"), "Not hired") << shown;
    Press("FoodCourtPanel", "workerPanel/up_Nbtn");
    Wait(2);
    EXPECT_EQ(StaffRows(Staff(), "canteen ", " sales "), waiters + 1) << Staff();
}

// The screens open over the mall, less the resource-effect layer (it stays once a reward has
// flown to the HUD, and covers nothing).
std::string Screens(const std::string& panels) {
    std::string out = panels;
    for (size_t at; (at = out.find(" GetResEffPanel")) != std::string::npos;) out.erase(at, 15);
    return out;
}

TEST_F(PlayThrough, EachHudButtonOpensItsScreenWithItsTitleAndTheScreenClosesBackToTheMall) {
    LoadFixture("four_shops");
    struct Case {
        const char* button;
        const char* panel;
        const char* head;
        const char* title;
        const char* close;
    } cases[] = {
        {"Science_btn", "MallSkillPanel", "Title_Text", "Mall Skills", "CloseBtn_Btn"},
        {"Task_btn", "QuestPanel", "Name_text", "Quest", "Close_btn"},
        {"forms_btn", "MallManagtPanel", "Title_Text", "Build", "CloseBtn_Btn"},
        {"Map_btn", "ChapterMapPanel", "Title_Text", "Mall Map", "CloseBtn_Btn"},
        {"Card_Btn", "CardCollectionPanel", "title1_Text", "Managers", "close_btn"},
        {"Setting_Btn", "SettingPanel", "SettingTitle_Text", "Settings", "SettingClose_Btn"},
        {"TowerRankingReceive_Btn", "RankingReceivePanel", "Head_Text", "Ranking", "Close_btn"},
        {"DoubleIncome_Btn", "DualIncomePanel", "title_text", "Double Income", "Close_btn"},
        {"GiftBag_btn", "StorePanel", "Head_Text", "Store", "Close_btn"},
        {"JewelShop_Btn", "StorePanel", "Head_Text", "Store", "Close_btn"},
        {"FreeOfAd_Btn", "StorePanel", "Head_Text", "", "Close_btn"},
        {"Administrator_btn", "StorePanel", "Head_Text", "", "Close_btn"},
    };
    const std::string mall = Panels();
    ASSERT_EQ(mall, "TopmostPanel MainMenuPanel");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Press("MainMenuPanel", c.button);
        Wait(1);
        ASSERT_TRUE(IsShown(c.panel)) << Panels();
        const std::string shown = Show(c.panel);
        if (*c.title) EXPECT_EQ(WidgetText(shown, c.head), c.title) << shown;
        else EXPECT_FALSE(WidgetText(shown, c.head).empty()) << shown;
        Press(c.panel, c.close);
        Wait(1);
        EXPECT_EQ(Screens(Panels()), mall) << "closed, the screen leaves the mall as it was";
    }
}

TEST_F(PlayThrough, TheMallNamedFromTheRankingButtonShowsItsNameInTheOpenRankingList) {
    LoadFixture("chapter2_six_shops");  // a second mall opens the ranking
    // A mall without a name: the ranking button asks for one first, free of charge.
    Press("MainMenuPanel", "Ranking_btn");
    ASSERT_TRUE(IsShown("RenamePanel")) << Panels();
    std::string shown = Show("RenamePanel");
    EXPECT_TRUE(Has(shown, "Rename_Btn")) << "the first name is free\n" << shown;
    EXPECT_FALSE(Has(shown, "RenameCost_Text")) << shown;
    Run("type RenamePanel ReanmeInput_inputField Star Mall");
    Press("RenamePanel", "Rename_Btn");
    ASSERT_TRUE(IsShown("RankingListPanel")) << Panels();
    EXPECT_FALSE(IsShown("RenamePanel")) << Panels();
    shown = Show("RankingListPanel");
    EXPECT_EQ(WidgetText(shown, "name_Text"), "Star Mall") << "the player's own row\n" << shown;
    EXPECT_TRUE(Has(shown, "name_text: Star Mall")) << "and its place in the list\n" << shown;
    // A second name costs gems the fixture does not have: the list keeps the first.
    Press("RankingListPanel", "change_btn");
    ASSERT_TRUE(IsShown("RenamePanel")) << Panels();
    shown = Show("RenamePanel");
    ASSERT_TRUE(Has(shown, "RenameCost_Text")) << shown;
    Run("type RenamePanel ReanmeInput_inputField Moon Mall");
    Press("RenamePanel", "Rename_NBtn");
    EXPECT_EQ(WidgetText(Show("RankingListPanel"), "name_Text"), "Star Mall") << Show("RankingListPanel");
}

}  // namespace
