// The store: every product's grant by purchase and by restore, the list's rows and sections, the
// purchase outcomes and the goods-received pop-up.
#include "StoreFixture.h"
#include "tables/GiftPack.h"
#include "tables/StoreGem.h"
#include "tables/StoreGold.h"
#include "ui/store/GetGoodsPanels.h"
#include "ui/store/StoreGoods.h"

namespace store_test {
namespace {

const std::string kList = "Store2_obj/Group_rtrans/";

// What a grant changed.
struct Delta {
    bool granted = false;
    int64_t gems = 0;
    engine::BigInteger gold, books;
    bool adsFree = false, admin = false, week = false;
    std::vector<bool> gifts, jewelFirst;
    // The defaulted comparison covers every field, so a field added here joins the purchase and
    // restore check by itself.
    friend bool operator==(const Delta&, const Delta&) = default;
};

class StoreGrantTest : public StoreTest {
protected:
    // A new player (advert-free owned when asked), then one delivery of `t` through `deliver`.
    template <class F>
    Delta Grant(StoreType t, bool ownsAdsFree, F deliver) {
        // Each delivery gets its own new player, so first-purchase flags and gifts from an earlier
        // case cannot change what this one pays.
        NewPlayer();
        auto store = Mgr()->GetStoreData();
        store->buyAdsFree = ownsAdsFree;
        // The balances are read after the player is set up, so the starting gems, gold and books
        // drop out of the differences below.
        const int64_t gems = Mgr()->GetJewel();
        const engine::BigInteger gold = Mgr()->GetCurGold(-1), books = Mgr()->GetBook();
        Product p;
        p.definition.id = StoreSDkMgr::ProductIdOf(t);
        Delta d;
        d.granted = deliver(p);
        d.gems = Mgr()->GetJewel() - gems;
        d.gold = Mgr()->GetCurGold(-1) - gold;
        d.books = Mgr()->GetBook() - books;
        // The flags are end states, not changes: a player who owned advert-free from the start
        // reads true here whatever was delivered. The test allows for it with adsFree ||
        // ownsAdsFree.
        d.adsFree = store->buyAdsFree;
        d.admin = store->buyAdministrator;
        d.week = store->buyAdsFree_week;
        d.gifts = store->gift;
        // Pads a shorter saved list with false, so the test can index three gifts and five gem
        // packs, and two lists compare equal whatever length they were saved with.
        d.gifts.resize(3, false);
        d.jewelFirst = store->jewel_Frist;
        d.jewelFirst.resize(5, false);
        return d;
    }
};

// A gift pack's books are the one difference between the two: a purchase pays the shown count in
// units of the battle level's book rate, a restore the count itself.
TEST_F(StoreGrantTest, EveryProductGrantsTheSameByPurchaseAndByRestoreAsItShowsButAGiftsBooks) {
    SceneStandIn().gameBegun = true;
    StorePanel* panel = OpenStore(StoreType::S_jewel_1);
    ASSERT_NE(panel, nullptr);
    // Read once, before the first new player is made, and used for every gift pack's gold. The
    // expectation therefore relies on each new player starting with this same revenue.
    const engine::BigInteger revenue = Mgr()->GetShoppingMallRevenue(-1);
    GlobalMethod::Inst()->totalLevel = 1;
    const float rate = GlobalMethod::Inst()->GetGoldRevnPerSecond();
    // The rate must lie strictly between 0 and 1 for the book checks to tell a purchase from a
    // restore. At a rate of 0.5, a shown count of 5 would pay 2 by purchase and 5 by restore; at a
    // rate of 1 the two would agree.
    ASSERT_GT(rate, 0.0f);
    ASSERT_LT(rate, 1.0f) << "a rate below one shows a purchase paying less than the shown count";
    struct Case {
        StoreType type;
        bool ownsAdsFree;
        bool granted;
        int64_t gems;
        int gift;  // gift flag set, or -1
        int pack;  // first-purchase flag set, or -1
        bool adsFree, admin, week;
    };
    // Gift rows are looked up by an id that starts at 1, gem rows by an index that starts at 0.
    // The gift flags also start at 0, which is why the checks below ask for gift(c.gift + 1).
    auto gift = [](int id) { return GiftPack_DataGetter::GetDataByID(id); };
    auto gem = [](int i) { return StoreGem_DataGetter::GetDataByIndex(i); };
    // S_Gift3 appears twice because its gems depend on the player: one who already owns
    // advert-free gets SecondaryDiamond in place of PrimaryDiamond. It is also the one gift that
    // sets the advert-free and administrator flags.
    std::vector<Case> cases = {
        {StoreType::S_FreeAds, false, true, 0, -1, -1, true, false, false},
        {StoreType::S_Offline, false, true, 0, -1, -1, false, true, false},
        {StoreType::S_Gift1, false, true, gift(1).PrimaryDiamond, 0, -1, false, false, false},
        {StoreType::S_Gift2, false, true, gift(2).PrimaryDiamond, 1, -1, false, false, false},
        {StoreType::S_Gift3, false, true, gift(3).PrimaryDiamond, 2, -1, true, true, false},
        {StoreType::S_Gift3, true, true, gift(3).SecondaryDiamond, 2, -1, true, true, false},
        {StoreType::S_FreeAds_week, false, true, 0, -1, -1, false, false, true},
    };
    // Types 5 to 9 are the gem packs, and i serves as both table index and flag index: type 7 pays
    // row 2 and sets flag 2. The bonus is part of every sum because each delivery goes to a new
    // player.
    for (int i = 0; i < 5; ++i)
        cases.push_back({static_cast<StoreType>(5 + i), false, true, gem(i).DiamondAmount + gem(i).BonusDiamond, -1, i, false,
                         false, false});
    // Bought with gems in their rows, never through billing: a delivery grants nothing and stays
    // unconfirmed.
    for (int t : {10, 11, 12, 14, 15, 16}) cases.push_back({static_cast<StoreType>(t), false, false, 0, -1, -1, false, false, false});

    for (const Case& c : cases) {
        // Both values are traced, since the type alone would not tell the two S_Gift3 cases apart.
        SCOPED_TRACE(static_cast<int>(c.type));
        SCOPED_TRACE(c.ownsAdsFree);
        // The event holds a pointer to the product that Grant keeps on its stack, so it is good
        // only while this call runs.
        const Delta bought = Grant(c.type, c.ownsAdsFree, [&](const Product& p) {
            PurchaseEventArgs e;
            e.purchasedProduct = &p;
            return panel->BuyGoods_succed(e);
        });
        Delta restored = Grant(c.type, c.ownsAdsFree, [](const Product& p) { return StoreSDkMgr::RestorePurchases(&p); });
        if (c.gift >= 0) {
            const auto row = gift(c.gift + 1);
            EXPECT_EQ(restored.books, engine::BigInteger(row.UpgradeGuideKey)) << "a restore pays the shown count";
            // The books were checked on their own just above. Copying the purchase's count over
            // them lets the comparison below still cover every other field.
            restored.books = bought.books;
        }
        EXPECT_EQ(bought, restored) << "purchase and restore grant alike";
        EXPECT_EQ(bought.granted, c.granted);
        EXPECT_EQ(bought.gems, c.gems);
        EXPECT_EQ(bought.adsFree, c.adsFree || c.ownsAdsFree);
        EXPECT_EQ(bought.admin, c.admin);
        EXPECT_EQ(bought.week, c.week);
        // A case with -1 matches no index, so this loop and the next then demand that all the
        // flags are still false. Otherwise exactly the named flag may be set.
        for (int g = 0; g < 3; ++g) EXPECT_EQ(bought.gifts[static_cast<size_t>(g)], g == c.gift);
        for (int j = 0; j < 5; ++j) EXPECT_EQ(bought.jewelFirst[static_cast<size_t>(j)], j == c.pack);
        if (c.gift >= 0) {
            const auto row = gift(c.gift + 1);
            EXPECT_EQ(bought.gold, GlobalMethod::Multiplication(revenue, row.GoldEarningTime));
            // The product is worked out in float and cut to a whole number, the same steps in the
            // same order as the payout it is compared with, so rounding cannot make them differ.
            EXPECT_EQ(bought.books, engine::BigInteger(static_cast<int64_t>(rate * static_cast<float>(row.UpgradeGuideKey))))
                << "the shown count times the book rate, truncated";
            EXPECT_LT(bought.books, engine::BigInteger(row.UpgradeGuideKey));
        } else {
            EXPECT_EQ(bought.gold, engine::BigInteger(0));
            EXPECT_EQ(bought.books, engine::BigInteger(0));
        }
    }
}

TEST_F(StoreTest, GemPackThroughBillingGrantsOnceWithTheBonusOnlyTheFirstTime) {
    StartBilling();
    OpenStore(StoreType::S_jewel_1);
    const std::string row = kList + "jewel_obj/jewel1/";
    ASSERT_TRUE(Shown("StorePanel", row + "shouchong")) << "first-purchase badge";
    const auto& pack = StoreGem_DataGetter::GetDataByIndex(0);
    int64_t before = Mgr()->GetJewel();
    // The outcome is set just before the press that uses it, and again before the second purchase.
    BillingStore::Get().SetNextOutcome(PurchaseOutcome::Complete);
    ASSERT_EQ(Press("StorePanel", row + "Click_btn"), engine::ui::PressResult::Pressed);
    Run(0.2);
    // The first purchase pays both parts. For a pack of 60 with a bonus of 60 that is 120 gems,
    // and the second purchase further down pays 60.
    EXPECT_EQ(Mgr()->GetJewel() - before, pack.DiamondAmount + pack.BonusDiamond);
    EXPECT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel_GetGoods>());
    EXPECT_EQ(TextOf("StorePanel_GetGoods", "iconBG_trans/jewelCount_Text")->text,
              GlobalMethod::Inst()->NumberExtension(engine::BigInteger(pack.DiamondAmount + pack.BonusDiamond)))
        << "the pop-up shows what was granted";
    EXPECT_FALSE(Shown("StorePanel", row + "shouchong")) << "the badge goes after the first purchase";
    EXPECT_EQ(CountEvent("event_purchase"), 1u);
    // The pop-up is closed, and given time to go, before the next purchase is made from the row
    // behind it.
    ASSERT_EQ(Press("StorePanel_GetGoods", "Buy_btn"), engine::ui::PressResult::Pressed);
    Run(0.6);
    EXPECT_FALSE(Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel_GetGoods>());

    before = Mgr()->GetJewel();
    BillingStore::Get().SetNextOutcome(PurchaseOutcome::Complete);
    Press("StorePanel", row + "Click_btn");
    Run(0.2);
    EXPECT_EQ(Mgr()->GetJewel() - before, pack.DiamondAmount) << "no bonus the second time";
}

TEST_F(StoreTest, FailedAndCancelledPurchasesGrantNothingAndSaySo) {
    StartBilling();
    OpenStore(StoreType::S_jewel_1);
    // Both outcomes run against the same player. Gems and tips are compared with their values at
    // the start of each round, while the purchase event count must stay at zero throughout.
    for (PurchaseOutcome o : {PurchaseOutcome::Fail, PurchaseOutcome::Cancel}) {
        SCOPED_TRACE(PurchaseOutcomeName(o));
        const int64_t before = Mgr()->GetJewel();
        const size_t tips = Tips().size();
        BillingStore::Get().SetNextOutcome(o);
        Press("StorePanel", kList + "jewel_obj/jewel2/Click_btn");
        Run(0.2);
        EXPECT_EQ(Mgr()->GetJewel(), before);
        ASSERT_EQ(Tips().size(), tips + 1);
        // Failure and cancellation share one message, so the text does not tell them apart.
        EXPECT_EQ(Tips().back(), LanguageMgr::GetTranstionStr(42, 14));
        // Flag 1 belongs to jewel2. It must stay false, so that an attempt that did not go through
        // does not use up the first-purchase bonus.
        EXPECT_FALSE(Mgr()->GetStoreData()->jewel_Frist[1]);
        EXPECT_EQ(CountEvent("event_purchase"), 0u);
    }
}

TEST_F(StoreTest, GoldAndFruitRowsSpendGemsAndReportOnlyWhatWasSpent) {
    OpenStore(StoreType::S_fruit_1);
    const auto& gold = StoreGold_DataGetter::GetDataByIndex(0);
    // SetJewel adds its argument to the balance. Taking off the whole balance and adding the price
    // less one leaves the player one gem short: with 200 gems and a price of 50 the argument is
    // -151, which leaves 49.
    Mgr()->SetJewel(-Mgr()->GetJewel() + gold.GemPrice - 1, false);
    // Opened again so that the rows are drawn for the new balance.
    StorePanel* panel = OpenStore(StoreType::S_fruit_1);
    ASSERT_NE(panel, nullptr);
    const std::string goldRow = kList + "gold_obj/gold1/", fruitRow = kList + "fruit_obj/fruit1/";
    EXPECT_EQ(TextOf("StorePanel", goldRow + "Click_btn/Click_text")->text,
              "<color=#FFFFFF>" + std::to_string(gold.GemPrice) + "</color>");
    EXPECT_EQ(Press("StorePanel", goldRow + "Click_btn"), engine::ui::PressResult::NotInteractable);
    // Short of gems: the fruit pack is not bought and not reported.
    const engine::BigInteger books = Mgr()->GetBook();
    auto* fruit = static_cast<StoreItem*>(nullptr);
    for (StoreItem* r : panel->jewelItemArr)
        if (r->storeType == StoreType::S_fruit_1) fruit = r;
    ASSERT_NE(fruit, nullptr);
    // Calls the row's handler directly, past the button's own interactable state, to show that the
    // row itself refuses a purchase the player cannot pay for.
    fruit->OnClick();
    EXPECT_EQ(Mgr()->GetBook(), books);
    EXPECT_EQ(CountEvent("event_purchase"), 0u);

    // Added to the price less one already held, this covers both the fruit and the gold purchase
    // below for any price up to 999.
    Mgr()->SetJewel(1000, false);
    OpenStore(StoreType::S_fruit_1);
    const int64_t gems = Mgr()->GetJewel();
    // The pointer found before the store was reopened is used again here, so the test relies on
    // the panel keeping its row objects while it is hidden.
    fruit->OnClick();
    // The fruit row is charged GemPrice and grants UpgradeItem from the same table row that prices
    // the gold, so one record serves both checks.
    EXPECT_EQ(Mgr()->GetJewel(), gems - gold.GemPrice);
    EXPECT_EQ(Mgr()->GetBook() - books, engine::BigInteger(gold.UpgradeItem));
    EXPECT_EQ(TextOf("StorePanel", fruitRow + "boxName_text")->text,
              GlobalMethod::Inst()->NumberExtension(engine::BigInteger(gold.UpgradeItem)))
        << "the row shows what it grants";
    EXPECT_EQ(CountEvent("event_purchase"), 1u);
    ASSERT_EQ(Press("StorePanel", goldRow + "Click_btn"), engine::ui::PressResult::Pressed);
    EXPECT_EQ(CountEvent("event_money"), 1u);
}

TEST_F(StoreTest, PagesSectionsAndGiftOffers) {
    // No data: the advert-free page.
    Vantor::UIMgr::Inst()->ShowUI<StorePanel>();
    Run(0.05);
    EXPECT_TRUE(Shown("StorePanel", "Store1_obj/FreeAds_obj"));
    EXPECT_FALSE(Shown("StorePanel", "Store2_obj"));
    EXPECT_EQ(TextOf("StorePanel", "Head_Text")->text, LanguageMgr::GetTranstionStr(32, 1));
    EXPECT_FALSE(Shown("StorePanel", "Store1_obj/Buy1_Nbtn")) << "the weekly offer is not on sale";
    Press("StorePanel", "Close_btn");
    Run(0.6);

    // One gift offer at a time: 1, then 3, then 2.
    OpenStore(StoreType::S_Gift1);
    EXPECT_TRUE(Shown("StorePanel", kList + "gift1_obj"));
    EXPECT_FALSE(Shown("StorePanel", kList + "gift2_obj"));
    Mgr()->GetStoreData()->gift = {true, false, false};
    // The request stays S_Gift1 although pack 3 is now the one on offer: the saved gift flags
    // choose the pack. Reopening makes the panel read the changed flags.
    OpenStore(StoreType::S_Gift1);
    EXPECT_TRUE(Shown("StorePanel", kList + "gift3_obj"));
    EXPECT_FALSE(Shown("StorePanel", kList + "gift1_obj"));
    Mgr()->GetStoreData()->gift = {true, false, true};
    OpenStore(StoreType::S_Gift1);
    EXPECT_TRUE(Shown("StorePanel", kList + "gift2_obj"));
    EXPECT_TRUE(Shown("StorePanel", "Store2_obj/downBtn_HorizLayout/DownBtn2_btn"));
    // All bought: no gift section, no gift button, wider spacing.
    Mgr()->GetStoreData()->gift = {true, true, true};
    OpenStore(StoreType::S_Gift1);
    EXPECT_FALSE(Shown("StorePanel", kList + "gift2_obj"));
    EXPECT_FALSE(Shown("StorePanel", "Store2_obj/downBtn_HorizLayout/DownBtn2_btn"));
    auto* layout = engine::ui::UiDriver::FindWidget("StorePanel", "Store2_obj/downBtn_HorizLayout")
                       ->GetComponent<engine::ui::HorizontalLayoutGroup>();
    EXPECT_EQ(layout->spacing, 80.f);
}

TEST_F(StoreTest, SectionButtonsScrollOnlyOnceInSevenTenthsOfASecond) {
    StorePanel* panel = OpenStore(StoreType::S_Gift1);
    // Lets the opening settle and puts more than 0.7 s between it and the first press.
    Run(1);
    engine::Transform* content = engine::ui::UiDriver::FindWidget("StorePanel", "Store2_obj/Group_rtrans")->transform();
    Press("StorePanel", "Store2_obj/downBtn_HorizLayout/DownBtn4_btn");
    // Long enough for the scroll to end, yet still inside the 0.7 s, so the next press must be
    // refused.
    Run(0.6);
    const float atGems = content->localPosition().y;
    EXPECT_GT(atGems, 0.f) << "moved up to the gem section";
    const float clicked = panel->clickBtnTime;
    Press("StorePanel", "Store2_obj/downBtn_HorizLayout/DownBtn1_btn");
    Run(0.6);
    // An unchanged click time also shows that a refused press does not start the 0.7 s again.
    EXPECT_EQ(panel->clickBtnTime, clicked) << "within 0.7 s: nothing";
    EXPECT_EQ(content->localPosition().y, atGems);
    Run(0.2);
    // This press comes 1.4 s after the one that was accepted (0.6 + 0.6 + 0.2), so it scrolls back
    // to the top.
    Press("StorePanel", "Store2_obj/downBtn_HorizLayout/DownBtn1_btn");
    Run(0.6);
    EXPECT_EQ(content->localPosition().y, 0.f);
}

TEST_F(StoreTest, PurchaseWaitingShowsCancelAfterTwentyFiveSeconds) {
    Vantor::UIMgr::Inst()->ShowUI<PurchaseLoading_Panel>();
    Run(24);
    EXPECT_FALSE(Shown("PurchaseLoading_Panel", "Cancle_btn"));
    // Brings the wait to 25.2 s, just past the limit.
    Run(1.2);
    ASSERT_TRUE(Shown("PurchaseLoading_Panel", "Cancle_btn"));
    Press("PurchaseLoading_Panel", "Cancle_btn");
    Run(0.6);
    EXPECT_FALSE(Vantor::UIMgr::Inst()->CheckUIisShow<PurchaseLoading_Panel>());
    // Shown again and closed early: the old wait does not show the button on the next show.
    Vantor::UIMgr::Inst()->ShowUI<PurchaseLoading_Panel>();
    Run(10);
    Vantor::UIMgr::Inst()->HideUI<PurchaseLoading_Panel>();
    Run(1);
    Vantor::UIMgr::Inst()->ShowUI<PurchaseLoading_Panel>();
    // Only 20 s into the second show, but 31 s after the first one. A wait left over from the
    // first show would have ended 14 s into this one and put the button up.
    Run(20);
    EXPECT_FALSE(Shown("PurchaseLoading_Panel", "Cancle_btn"));
}

TEST(StoreWeekTime, RemainingWeeklyTimeText) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Times are cut down, not rounded: 86399 is 23 hours, 59 minutes and 59 seconds and reads 23H.
    // Hours follow days when there are any, but minutes are dropped, so 2 days and 20 minutes
    // reads 2D.
    for (const Case& c : {Case{86400, "1D"}, Case{59, "59S"}, Case{3 * 86400 + 5 * 3600, "3D5H"},
                          Case{2 * 86400 + 20 * 60, "2D"}, Case{45 * 60, "45Min"}, Case{86399, "23H"}, Case{0, "0S"}})
        EXPECT_EQ(StorePanel::WeekTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(StoreTest, AnExpiredWeekShowsTheWeeklyPriceAgain) {
    auto store = Mgr()->GetStoreData();
    store->buyAdsFree_week = true;
    // A week is 604800 seconds, so a purchase made 604770 seconds ago has 30 seconds left.
    store->buyAdsFree_weekTime = engine::Clock::Now().AddSeconds(-604800 + 30);
    StorePanel* panel = OpenStore(StoreType::S_FreeAds);
    EXPECT_TRUE(panel->beginDownTime);
    EXPECT_FALSE(Shown("StorePanel", "Store1_obj/Buy1_Nbtn")) << "not on sale: the countdown runs unseen";
    // Puts the weekly offer on show by hand; the page has to be drawn again before its countdown
    // text can be read.
    panel->haveFreeAds_Week = true;
    panel->ShowStoreUI(StoreType::S_FreeAds);
    EXPECT_EQ(TextOf("StorePanel", "Store1_obj/Buy1_Nbtn/Buy1BtnDes1_obj/BuyBtnDes1_Text")->text, "30S");
    // Moves the clock 10 seconds past the end of the week. The short Run then gives the panel an
    // update in which to notice.
    engine::Clock::Set(engine::Clock::Now().AddSeconds(40));
    Run(0.1);
    EXPECT_FALSE(panel->beginDownTime) << "the countdown stops once the week is over";
    EXPECT_FALSE(store->buyAdsFree_week) << "and the flag is cleared, so it cannot restart";
    EXPECT_EQ(TextOf("StorePanel", "Store1_obj/Buy1_Nbtn/Buy1_Text")->text,
              StoreSDkMgr::GetPriceString(StoreType::S_FreeAds_week));
}

}  // namespace
}  // namespace store_test

namespace store_test {
namespace {

TEST_F(StoreTest, TheServicesOpenTheStoreOnAPage) {
    Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_FreeAds);
    Run(0.05);
    ASSERT_TRUE(Vantor::UIMgr::Inst()->CheckUIisShow<StorePanel>());
    EXPECT_TRUE(Shown("StorePanel", "Store1_obj/FreeAds_obj"));
    Vantor::Served<IStoreScreens>::Get().ShowStorePanel(StoreType::S_Offline);
    // Read with no Run in between: the page of an open store changes within the call itself.
    EXPECT_TRUE(Shown("StorePanel", "Store1_obj/offline_obj")) << "an open store changes its page";
}

}  // namespace
}  // namespace store_test
