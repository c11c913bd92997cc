// The billing stand-in: its product list and each outcome a purchase can have.
#include "support/ProcessState.h"
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "services/BillingStore.h"
#include "tests/tables/TableTestEnv.h"

namespace {

// Drives the BillingStore singleton directly, with no purchasing layer in between: Purchase takes
// an id and a callback, a World step delivers the answer, and the store's public members show what
// was asked, answered and confirmed. The store outlives a single test, so it is reset both before
// and after.
class BillingStoreTest : public tables_test::PackedFixtureTest {
protected:
    void SetUp() override {
        test_support::ResetProcessState();
        PackedFixtureTest::SetUp();
        Store().Reset();
    }
    void TearDown() override {
        Store().Reset();
        test_support::ResetProcessState();
        PackedFixtureTest::TearDown();
    }
    static BillingStore& Store() { return BillingStore::Get(); }
    // Buys `id` and steps a frame; the outcome, or none when no answer came.
    std::vector<PurchaseOutcome> Buy(const std::string& id) {
        // The callback captures this local by reference, so Buy suits outcomes that are answered
        // within the single step below. The pending test keeps its own list because its answer
        // comes later.
        std::vector<PurchaseOutcome> got;
        Store().Purchase(id, [&got](const std::string&, PurchaseOutcome o) { got.push_back(o); });
        EXPECT_TRUE(got.empty()) << "answered inside the call";
        engine::World::Get().Step(1.0f / 60);
        return got;
    }
};

}  // namespace

TEST_F(BillingStoreTest, ProductsAreTheStoreKeysInRowOrder) {
    const auto& products = Store().Products();
    ASSERT_EQ(products.size(), 3u);  // the fixture's three rows
    EXPECT_EQ(products[0].productId, "AndroidProductID_0_0");
    EXPECT_EQ(products[0].priceText, "PriceTag_0_0");
    EXPECT_EQ(products[2].productId, "AndroidProductID_0_2");
    // Takes effect at the next Products() call, without a reset.
    Store().offersProducts = false;
    EXPECT_TRUE(Store().Products().empty());
}

TEST_F(BillingStoreTest, EachChosenOutcomeIsAnsweredOnTheNextFrame) {
    const PurchaseOutcome outcomes[] = {PurchaseOutcome::Success, PurchaseOutcome::Cancelled, PurchaseOutcome::Failed};
    for (PurchaseOutcome o : outcomes) {
        Store().nextOutcome = o;
        // Comparing whole vectors checks the count as well as the value: a second answer would
        // give two elements and fail.
        EXPECT_EQ(Buy("AndroidProductID_0_2"), std::vector<PurchaseOutcome>{o});
    }
    // The log runs on over the three rounds; its first two entries are the purchase and the answer
    // of the Success round.
    EXPECT_EQ(Store().requests.front(), "purchase AndroidProductID_0_2");
    EXPECT_EQ(Store().requests[1], "answer AndroidProductID_0_2 Success");
}

TEST_F(BillingStoreTest, PendingPurchasesWaitUntilSettled) {
    Store().nextOutcome = PurchaseOutcome::Pending;
    std::vector<PurchaseOutcome> got;
    Store().Purchase("AndroidProductID_0_1", [&](const std::string& id, PurchaseOutcome o) {
        EXPECT_EQ(id, "AndroidProductID_0_1");
        got.push_back(o);
    });
    engine::World::Get().Step(1.0f / 60);
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(Store().PendingCount(), 1u);
    // Pending is not a final outcome, so it is refused and the purchase goes on waiting, which is
    // why the next call can still settle it.
    EXPECT_FALSE(Store().SettlePending(PurchaseOutcome::Pending));
    EXPECT_TRUE(Store().SettlePending(PurchaseOutcome::Success));
    engine::World::Get().Step(1.0f / 60);
    EXPECT_EQ(got, std::vector<PurchaseOutcome>{PurchaseOutcome::Success});
    // The one waiting purchase has been settled, so there is nothing left to settle.
    EXPECT_FALSE(Store().SettlePending(PurchaseOutcome::Success));
}

TEST_F(BillingStoreTest, UnknownProductsFailAndConfirmationsAreRecorded) {
    EXPECT_EQ(Buy("no.such.product"), std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
    Store().offersProducts = false;
    // A listed id fails in the same way while the store offers no products; the caller still gets
    // an answer on the next frame.
    EXPECT_EQ(Buy("AndroidProductID_0_0"), std::vector<PurchaseOutcome>{PurchaseOutcome::Failed});
    Store().Confirm("AndroidProductID_0_0");
    EXPECT_EQ(Store().confirmed, std::vector<std::string>{"AndroidProductID_0_0"});
}
