// Store purchases end to end: the store front end, the billing manager and the local billing
// service with each outcome a test can choose, and what a restored purchase grants.
#include "tests/support/TestPaths.h"
#include <algorithm>

#include "ServicesFixture.h"
#include "player/PlayerRecords.h"
#include "player/TipsMgr.h"
#include "tables/GiftPack.h"
#include "tables/GoogleStoreKey.h"
#include "tables/StoreGem.h"
#include "services/ServiceDataCheck.h"
#include "ui/mall/TipsPanel.h"
#include "tests/support/ShippedPanels.h"
#include "framework/FrameworkRegistration.h"
#include "ui/RegisterScreens.h"

namespace services_test {
namespace {

// Runs a purchase through the whole chain: StoreSDkMgr::BuyGoods, the IAPMgr behind it, the
// BillingStore that answers on a later frame, and the way back through the success or failure
// callback. Tests choose the outcome on the store, step frames with Run, then check the callback
// counts, the player's data, the confirmed list and the analytics events. The service has to be
// started first, since a purchase made without it gets no callback at all.
class BillingTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Vantor::RegisterFramework();  // the tips panel's own components
        UiScreens::Register();
        test_support::UseShippedPanel("TipsPanel");
        EventAnalyticsMgr::Init();
    }
    // Clears the events at the end, so that CountEvent later sees just what the test itself
    // caused. The ASSERT returns from this helper alone; the calling test would go on.
    static void Start() {
        StoreSDkMgr::SignSDK();
        Run(0.1);
        ASSERT_TRUE(IAPMgr::Inst()->IsInitialized());
        EventAnalyticsMgr::ClearSent();
    }
    static BillingStore& Store() { return BillingStore::Get(); }
    static std::string Id(StoreType t) { return StoreSDkMgr::ProductIdOf(t); }
    static std::vector<std::string> Tips() { return Vantor::TipsMgr::Inst()->GetTipsPanel()->toasts; }

    // Counters rather than flags, so a callback that runs twice shows up as 2. Read `reason` only
    // when `failed` is above zero: its starting value, Unknown, is also what a timed-out purchase
    // reports.
    struct Result {
        int granted = 0, failed = 0;
        PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
    };
    // Buys `type`; the success callback grants (returns `grant`).
    static void Buy(StoreType type, Result& r, bool grant = true) {
        // `r` is captured by reference and must outlive the purchase, including the frames run
        // after this returns. The success callback's return value says whether the goods were
        // handed over: with false the purchase is not confirmed and the store will deliver it
        // again.
        StoreSDkMgr::BuyGoods(
            type,
            [&r, grant](const PurchaseEventArgs&) {
                r.granted += grant ? 1 : 0;
                return grant;
            },
            [&r](const Product*, PurchaseFailureReason why) {
                ++r.failed;
                r.reason = why;
            });
    }
};

TEST_F(BillingTest, PricesComeFromTheTableUntilTheStoreDeliversItsProducts) {
    const std::string tag = GoogleStoreKey_DataGetter::GetDataByIndex(0).PriceTag;  // "2.99"
    EXPECT_EQ(StoreSDkMgr::GetPriceString(StoreType::S_FreeAds), tag);
    // The factor divides the price to get the one before the discount: 2.99 / 0.5 = 5.98. The
    // table price is shown with "$ " in front; once the store has delivered its products, the
    // currency code USD takes its place.
    EXPECT_EQ(StoreSDkMgr::GetDiscountPrice(StoreType::S_FreeAds, 0.5f), "$ 5.98");
    Start();
    EXPECT_EQ(StoreSDkMgr::GetPriceString(StoreType::S_FreeAds), "$" + tag);
    EXPECT_EQ(StoreSDkMgr::GetDiscountPrice(StoreType::S_FreeAds, 0.5f), "USD5.98");
    engine::LogCapture log;
    // Called for its log entry; the returned text is not checked.
    StoreSDkMgr::GetPriceString(StoreType::S_gold_1);  // not sold for money: the store does not know it
    EXPECT_TRUE(log.Contains("无法获取商品key : " + Id(StoreType::S_gold_1)));
    EXPECT_EQ(StoreSDkMgr::GetDiscountPrice(StoreType::S_FreeAds, 0), "$" + tag) << "a zero factor divides nothing";
}

TEST_F(BillingTest, ServiceWithoutProductsFailsToStartAndPricesStayTheTables) {
    // Has to be set before SignSDK, because the service settles during its start whether there is
    // anything to sell.
    Store().offersProducts = false;
    engine::LogCapture log;
    StoreSDkMgr::SignSDK();
    Run(0.1);
    EXPECT_FALSE(IAPMgr::Inst()->IsInitialized());
    EXPECT_TRUE(log.Contains("没有产品可供购买! 开发人员配置错误; 检查产品元数据!"));
    EXPECT_EQ(CountEvent("SDK_IAP_InitFail_NoProductsAvailable"), 1u);
    // S_jewel_1 sits at row 5 of the key table, as S_FreeAds sits at row 0.
    EXPECT_EQ(StoreSDkMgr::GetPriceString(StoreType::S_jewel_1), GoogleStoreKey_DataGetter::GetDataByIndex(5).PriceTag);
    Result r;
    Buy(StoreType::S_jewel_1, r);
    Run(0.1);
    // A purchase asked for while the service is not initialised runs neither callback, so a caller
    // cannot count on an answer here.
    EXPECT_EQ(r.granted + r.failed, 0);
    EXPECT_TRUE(Store().confirmed.empty());
}

// The cases share one started service and run in order. Each buys a product of its own, so
// ownership or first-purchase state left by one case does not touch the next, and the clears in
// the loop keep the counts to a single case.
TEST_F(BillingTest, EachPurchaseOutcome) {
    Start();
    // `wait` is the time run before the final checks. For Pending it comes on top of the 1 s
    // already run, so that purchase has 1 + 3.2 = 4.2 s to be settled.
    struct Case {
        PurchaseOutcome outcome;
        StoreType type;
        int granted, failed;
        PurchaseFailureReason reason;
        double wait;
        bool confirmed;
        const char* event;
    };
    // A `{}` reason is just the enumerator of value 0; it is not compared, because those cases
    // report no failure.
    const Case cases[] = {
        {PurchaseOutcome::Complete, StoreType::S_jewel_1, 1, 0, {}, 0.1, true, "SDK_IAP_PurchaseSuccess"},
        {PurchaseOutcome::Pending, StoreType::S_jewel_2, 1, 0, {}, 3.2, true, "SDK_IAP_PurchaseSuccess"},
        {PurchaseOutcome::Fail, StoreType::S_jewel_3, 0, 1, PurchaseFailureReason::PaymentDeclined, 0.1, false,
         "SDK_IAP_PurchaseFail_PaymentDeclined"},
        {PurchaseOutcome::Cancel, StoreType::S_jewel_4, 0, 1, PurchaseFailureReason::UserCancelled, 0.1, false,
         "SDK_IAP_PurchaseFail_UserCancelled"},
        // Already owned: restored (and confirmed), and the purchase still reports its failure.
        {PurchaseOutcome::Duplicate, StoreType::S_FreeAds, 0, 1, PurchaseFailureReason::DuplicateTransaction, 0.1, true,
         "SDK_IAP_PurchaseFail_DuplicateTransaction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PurchaseOutcomeName(c.outcome));
        Store().SetNextOutcome(c.outcome);
        Store().confirmed.clear();
        EventAnalyticsMgr::ClearSent();
        Result r;
        Buy(c.type, r);
        EXPECT_EQ(r.granted + r.failed, 0) << "answered inside the call";
        if (c.outcome == PurchaseOutcome::Pending) {
            Run(1);
            EXPECT_EQ(r.granted, 0) << "still pending";
            // The flag stays set while the purchase is pending, which keeps a second purchase from
            // starting meanwhile.
            EXPECT_TRUE(IAPMgr::Inst()->m_PurchaseInProgress);
        }
        Run(c.wait);
        EXPECT_EQ(r.granted, c.granted);
        EXPECT_EQ(r.failed, c.failed);
        if (c.failed) { EXPECT_EQ(r.reason, c.reason); }
        // An exact comparison with a one-element list: a product confirmed twice, or together with
        // another one, does not count as confirmed.
        EXPECT_EQ(Store().confirmed == std::vector<std::string>{Id(c.type)}, c.confirmed);
        EXPECT_EQ(CountEvent("SDK_IAP_PurchaseStart"), 1u);
        EXPECT_EQ(CountEvent(c.event), 1u);
        // Success and failure alike must clear the flag, or the next case's purchase would be
        // turned away.
        EXPECT_FALSE(IAPMgr::Inst()->m_PurchaseInProgress);
    }
    // The success callback was not run for this case (granted is 0), so the flag can only have
    // been set by the restore handler.
    EXPECT_TRUE(Mgr()->GetStoreData()->buyAdsFree) << "the duplicate was restored";
}

TEST_F(BillingTest, UngrantedPurchaseStaysPendingAndTheNextStartRestoresIt) {
    Start();
    Result r;
    Buy(StoreType::S_jewel_2, r, /*grant=*/false);
    Run(0.1);
    EXPECT_EQ(CountEvent("SDK_IAP_PurchaseBreak"), 1u);
    EXPECT_TRUE(Store().confirmed.empty());
    // Because the callback returned false, the store keeps the purchase on its unconfirmed list,
    // from which the next start is served.
    EXPECT_EQ(Store().Unconfirmed(), std::vector<std::string>{Id(StoreType::S_jewel_2)});

    // The next run of the game: a new manager starts the service, which delivers it again.
    auto kept = Mgr()->data;
    engine::World::Get().Reset();
    // The shared pointer carries the player's data over the world reset. BillingStore is not reset
    // here, so it still knows the unconfirmed purchase.
    Mgr()->data = kept;
    // Read before SignSDK, since the gems are granted during the frames that follow the start.
    const int64_t before = Mgr()->GetJewel();
    StoreSDkMgr::SignSDK();
    Run(0.2);
    const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByIndex(1);
    // Index 1 is S_jewel_2 in both the gem table and the jewel_Frist flags. The flag was still
    // unset after the ungranted attempt, so the first-purchase bonus is paid on top of the amount.
    EXPECT_EQ(Mgr()->GetJewel() - before, row.DiamondAmount + row.BonusDiamond);
    EXPECT_TRUE(Mgr()->GetStoreData()->jewel_Frist[1]);
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{Id(StoreType::S_jewel_2)});
    EXPECT_TRUE(Store().Unconfirmed().empty());
}

TEST_F(BillingTest, OnePurchaseAtATimeAndAnUnansweredOneIsGivenUp) {
    Start();
    Store().SetNextOutcome(PurchaseOutcome::NoAnswer);
    Result first, second;
    Buy(StoreType::S_jewel_1, first);
    engine::LogCapture log;
    // Refused while the first purchase is in progress. The request log below shows that it did not
    // even reach the store.
    Buy(StoreType::S_jewel_3, second);
    EXPECT_TRUE(log.Contains("正在支付中，请勿重复发起！！！"));
    EXPECT_EQ(std::count(Store().requests.begin(), Store().requests.end(), "purchase " + Id(StoreType::S_jewel_3)), 0);
    // Stops one second short of the limit; the 2 s that follow end one second past it, so the
    // time-out has to fall in between.
    Run(ServiceSettings::Get().purchaseTimeoutSeconds - 1);
    EXPECT_EQ(first.failed, 0);
    Run(2);
    EXPECT_EQ(first.failed, 1);
    EXPECT_EQ(first.reason, PurchaseFailureReason::Unknown);
    // The refused purchase hears nothing, not even a failure, so a caller must not wait for its
    // callbacks.
    EXPECT_EQ(second.granted + second.failed, 0);
    EXPECT_TRUE(log.Contains("支付超时"));
    // The next purchase goes through.
    Result third;
    // No outcome is set for this one: NoAnswer was used up by the first purchase, after which the
    // store grants again.
    Buy(StoreType::S_jewel_3, third);
    Run(0.1);
    EXPECT_EQ(third.granted, 1);
}

TEST_F(BillingTest, AnswerAfterTheTimeOutIsGrantedAsARestore) {
    Start();
    Store().SetNextOutcome(PurchaseOutcome::NoAnswer);
    Result r;
    Buy(StoreType::S_jewel_3, r);
    // Runs past the limit, so the manager has given up and dropped the waiting callbacks before
    // the late answer comes in.
    Run(ServiceSettings::Get().purchaseTimeoutSeconds + 1);
    ASSERT_EQ(r.failed, 1);
    // The store answers at last: the goods come through the restore handler, once, and the
    // purchase is confirmed; the given-up purchase's own callbacks stay silent.
    const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByIndex(2);
    const int64_t before = Mgr()->GetJewel();
    // A copy, so that a transaction id can be set without changing the store's own product. The
    // event keeps a pointer to it, so `late` must live as long as `e` is used.
    Product late = *Store().WithID(Id(StoreType::S_jewel_3));
    late.transactionID = "late-1";
    PurchaseEventArgs e{&late};
    // The test makes this call in place of the store, so the confirmation checked below happens
    // inside ProcessPurchase and does not depend on the store reading the returned Complete.
    EXPECT_EQ(IAPMgr::Inst()->ProcessPurchase(&e), PurchaseProcessingResult::Complete);
    EXPECT_EQ(Mgr()->GetJewel() - before, row.DiamondAmount + row.BonusDiamond);
    EXPECT_EQ(r.granted, 0);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{Id(StoreType::S_jewel_3)});
    // The same transaction delivered once more, and a late failure report for it: nothing changes.
    engine::LogCapture log;
    EXPECT_EQ(IAPMgr::Inst()->ProcessPurchase(&e), PurchaseProcessingResult::Complete);
    EXPECT_TRUE(log.Contains("购买事件已处理过"));
    // No purchase is in progress any more, so the report finds no failure callback to run.
    IAPMgr::Inst()->OnPurchaseFailed(&late, PurchaseFailureReason::Unknown);
    EXPECT_EQ(Mgr()->GetJewel() - before, row.DiamondAmount + row.BonusDiamond);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(Store().confirmed.size(), 1u);
}

TEST_F(BillingTest, BadInputIsLoggedAndChangesNothing) {
    Start();
    // An unknown product: nothing starts, nothing waits.
    engine::LogCapture log;
    Result r;
    // The success lambda counts the call and returns true in one expression, so a wrongly started
    // purchase would show up in `granted`.
    IAPMgr::Inst()->IAPay("no.such.product", [&r](const PurchaseEventArgs&) { return ++r.granted > 0; },
                          [&r](const Product*, PurchaseFailureReason) { ++r.failed; });
    EXPECT_TRUE(log.Contains("购买商品失败！！！找不到商品或者商品没有价值"));
    // If a refused id left this flag set, the purchases further down would be turned away as well.
    EXPECT_FALSE(IAPMgr::Inst()->m_PurchaseInProgress);
    Run(0.1);
    EXPECT_EQ(r.granted + r.failed, 0);
    // A failure report after the purchase succeeded, and one for another product.
    Result ok;
    Buy(StoreType::S_jewel_1, ok);
    Run(0.1);
    ASSERT_EQ(ok.granted, 1);
    const Product* p = Store().WithID(Id(StoreType::S_jewel_1));
    // The purchase was already answered with success; a later failure for the same product must
    // not run its failure callback too.
    IAPMgr::Inst()->OnPurchaseFailed(p, PurchaseFailureReason::Unknown);
    EXPECT_EQ(ok.failed, 0);
    Store().SetNextOutcome(PurchaseOutcome::NoAnswer);
    Result waiting;
    Buy(StoreType::S_jewel_4, waiting);
    // `p` is S_jewel_1 while S_jewel_4 is waiting. A failure is matched against the product in
    // progress, so this one neither ends the waiting purchase nor clears the flag.
    IAPMgr::Inst()->OnPurchaseFailed(p, PurchaseFailureReason::PaymentDeclined);
    EXPECT_TRUE(IAPMgr::Inst()->m_PurchaseInProgress) << "the purchase in progress keeps waiting";
    EXPECT_EQ(waiting.failed, 0);
    // A delivery without an event or product grants nothing.
    EXPECT_EQ(IAPMgr::Inst()->ProcessPurchase(nullptr), PurchaseProcessingResult::Complete);
    // Default-built, so it holds no product. S_jewel_4 is still waiting at this point, and its
    // success callback must not be taken for the receiver of such a delivery.
    PurchaseEventArgs empty;
    EXPECT_EQ(IAPMgr::Inst()->ProcessPurchase(&empty), PurchaseProcessingResult::Complete);
    EXPECT_EQ(waiting.granted, 0);
}

TEST_F(BillingTest, RestoreGrantsWhatThePurchaseBringsBack) {
    // A reference into the current player's data, so the grants below show through it without
    // fetching it again.
    Vantor::StoreDataSave& store = *Mgr()->GetStoreData();
    // Calls the overload that grants a single product and returns whether the player has the
    // goods; the overload without arguments asks the store to deliver again. An id is enough, so
    // neither a started service nor a transaction is needed.
    auto restore = [](StoreType t) {
        Product p;
        p.definition.id = Id(t);
        return StoreSDkMgr::RestorePurchases(&p);
    };
    // Tips appear only once the chapter has begun; the silent-restore test below leaves this
    // false.
    SceneStandIn().gameBegun = true;
    // Advert-free, manager, weekly advert-free.
    EXPECT_TRUE(restore(StoreType::S_FreeAds));
    EXPECT_TRUE(store.buyAdsFree);
    EXPECT_TRUE(restore(StoreType::S_Offline));
    EXPECT_TRUE(store.buyAdministrator);
    EXPECT_TRUE(restore(StoreType::S_FreeAds_week));
    EXPECT_TRUE(store.buyAdsFree_week);
    EXPECT_EQ(Tips().size(), 3u);
    EXPECT_EQ(Tips()[0], LanguageMgr::GetTranstionStr(42, 7));
    // Owned already: true (the player has the goods), nothing changes, no tip.
    EXPECT_TRUE(restore(StoreType::S_FreeAds));
    EXPECT_EQ(Tips().size(), 3u);

    // Gem packs: the pack's own row, amount plus the first-purchase bonus, once.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const StoreGem_PropertyBase& row = StoreGem_DataGetter::GetDataByIndex(i);
        // Type 5 + i goes with gem row i, so type 7 is checked against row 2.
        const StoreType t = static_cast<StoreType>(5 + i);
        int64_t before = Mgr()->GetJewel();
        EXPECT_TRUE(restore(t));
        EXPECT_EQ(Mgr()->GetJewel() - before, row.DiamondAmount + row.BonusDiamond);
        before = Mgr()->GetJewel();
        // Unlike the owned items above, a gem pack pays again on a second restore, but without the
        // bonus. The bonus is tracked per pack: each of the five gets its own.
        EXPECT_TRUE(restore(t));
        EXPECT_EQ(Mgr()->GetJewel() - before, row.DiamondAmount);
    }
    EXPECT_EQ(Tips().back(), LanguageMgr::GetTranstionStr(42, 10));

    // Gift pack 3 with the advert-free item owned: the secondary gems; it also sets both items.
    const GiftPack_PropertyBase& gift3 = GiftPack_DataGetter::GetDataByID(3);
    const engine::BigInteger books = Mgr()->GetBook();
    int64_t before = Mgr()->GetJewel();
    // S_FreeAds was restored at the start of this test, and that is what selects SecondaryDiamond.
    // With a new player who does not own it, the test below gets PrimaryDiamond from gift 1.
    EXPECT_TRUE(restore(StoreType::S_Gift3));
    EXPECT_EQ(Mgr()->GetJewel() - before, gift3.SecondaryDiamond);
    EXPECT_EQ(Mgr()->GetBook() - books, engine::BigInteger(gift3.UpgradeGuideKey));
    // The gift flags count from 0 while the table ids count from 1: id 3 is gift[2], id 1 is
    // gift[0].
    EXPECT_TRUE(store.gift[2]);
    before = Mgr()->GetJewel();
    EXPECT_TRUE(restore(StoreType::S_Gift3));
    EXPECT_EQ(Mgr()->GetJewel(), before) << "a gift is restored once";

    // Nothing to grant: false, so the store does not take the money for nothing.
    EXPECT_FALSE(restore(StoreType::S_gold_1));
    Product unknown;
    unknown.definition.id = "no.such.product";
    EXPECT_FALSE(StoreSDkMgr::RestorePurchases(&unknown));
}

TEST_F(BillingTest, RestoreBeforeTheChapterBeganGrantsSilently) {
    const int64_t before = Mgr()->GetJewel();
    Product p;
    p.definition.id = Id(StoreType::S_Gift1);
    // The fixture's reset has left gameBegun false, so the goods and the gift flag are set but no
    // tip panel text is shown.
    EXPECT_TRUE(StoreSDkMgr::RestorePurchases(&p));
    EXPECT_TRUE(Mgr()->GetStoreData()->gift[0]);
    EXPECT_EQ(Mgr()->GetJewel() - before, GiftPack_DataGetter::GetDataByID(1).PrimaryDiamond);
    EXPECT_TRUE(Tips().empty());
}

TEST_F(BillingTest, BuyingAnOwnedItemRestoresItAndTheRestoreButtonRedelivers) {
    Start();
    // Makes the item owned on the store's side while the player's data does not have it yet. No
    // outcome is chosen: ownership alone turns the purchase into a DuplicateTransaction.
    Store().GrantOwned(Id(StoreType::S_Offline));
    Result r;
    Buy(StoreType::S_Offline, r);
    Run(0.1);
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.reason, PurchaseFailureReason::DuplicateTransaction);
    EXPECT_TRUE(Mgr()->GetStoreData()->buyAdministrator);
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{Id(StoreType::S_Offline)});
    // The settings panel's restore: owned items come again and are found owned.
    Mgr()->GetStoreData()->buyAdministrator = false;  // a reinstalled game
    engine::LogCapture log;
    StoreSDkMgr::RestorePurchases();
    Run(0.1);
    // Granted a second time within the same run, so a redelivery through restore is not dropped as
    // a purchase already processed.
    EXPECT_TRUE(Mgr()->GetStoreData()->buyAdministrator);
    EXPECT_TRUE(log.Contains("Transactions restored isSuc:True;msg:"));
}

TEST_F(BillingTest, PurchaseAnalyticsEventNamesTheProduct) {
    // Works without Start: sending the event does not need the billing service.
    StoreSDkMgr::SendEvent(StoreType::S_jewel_5);
    ASSERT_EQ(EventAnalyticsMgr::Sent().size(), 1u);
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].name, "event_purchase");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].key, "purchase_id");
    EXPECT_EQ(EventAnalyticsMgr::Sent()[0].value, "purchase_diamond_5");
    EXPECT_STREQ(StorePurchaseId(StoreType::S_gold_1), "");
}

}  // namespace
}  // namespace services_test

namespace services_test {
namespace {

TEST(ServiceDataCheckTest, CatalogueAgainstTheStoreKeys) {
    // The second value is the consumable flag: false goes with the catalogue type NonConsumable,
    // true with Consumable.
    const std::vector<StoreKeyRow> keys = {{"a.noads", false}, {"a.gems", true}};
    // The second text is absent in these cases, and the first check, which finds nothing, shows
    // that its absence breaks no rule.
    auto check = [&](const char* text) { return ServiceDataCheck::Check(std::string(text), std::nullopt, keys); };
    EXPECT_TRUE(check(R"({"ProductList": [{"name": "a.noads", "type": "NonConsumable"}, {"name": "a.gems", "type": "Consumable"}]})").empty());
    EXPECT_EQ(FormatViolations(check(R"({"ProductList": [{"name": "a.other", "type": "Consumable"}]})")),
              FormatViolations({{"IAPCongig", 0, "name", "product id a.other is no AndroidProductID of GoogleStoreKey"}}));
    // The id is known, but its type contradicts the key's consumable flag.
    EXPECT_EQ(check(R"({"ProductList": [{"name": "a.gems", "type": "NonConsumable"}]})").size(), 1u);
    // Both entries are valid on their own; the repeated id is the one violation.
    EXPECT_EQ(check(R"({"ProductList": [{"name": "a.gems", "type": "Consumable"}, {"name": "a.gems", "type": "Consumable"}]})").size(), 1u);
    // Well-formed JSON, but an array where an object is needed. An empty product list, next, is a
    // violation as well.
    EXPECT_EQ(check("[1,2]").size(), 1u);
    EXPECT_EQ(check(R"({"ProductList": []})").size(), 1u);
    EXPECT_EQ(ServiceDataCheck::Check(std::nullopt, std::string("{oops"), keys).size(), 2u);
    // The weekly advert-free product (row 13) is consumable, or it would be restored every start.
    std::vector<StoreKeyRow> full(14, {"x", true});
    for (size_t i = 0; i < full.size(); ++i) full[i].productId = "p" + std::to_string(i);
    full[13].consumable = false;
    const auto weekly = ServiceDataCheck::Check(std::nullopt, std::nullopt, full);
    // The size has to be asserted before weekly[1] is read. The weekly rule comes second; the
    // other violation is not looked at here.
    ASSERT_EQ(weekly.size(), 2u);
    EXPECT_EQ(FormatViolations({weekly[1]}),
              FormatViolations({{"GoogleStoreKey", 13, "ConsumableFlag", "the weekly advert-free product p13 must be consumable"}}));
    // The shipped data keeps every rule.
    EXPECT_TRUE(ServiceDataCheck::ValidateDataFolder(std::string(IDLEMALL_BINARY_DIR) + "/data").empty());
}

}  // namespace
}  // namespace services_test
