#include "services/BillingStore.h"

#include "engine/Log.h"
#include "engine/core/World.h"
#include "tables/GoogleStoreKey.h"

const char* PurchaseOutcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Success: return "Success";
        case PurchaseOutcome::Cancelled: return "Cancelled";
        case PurchaseOutcome::Failed: return "Failed";
        case PurchaseOutcome::Pending: return "Pending";
    }
    return "Failed";
}

BillingStore& BillingStore::Get() {
    static BillingStore store;
    return store;
}

const std::vector<BillingProduct>& BillingStore::Products() {
    static const std::vector<BillingProduct> none;
    if (!offersProducts) return none;
    if (!loaded_) {
        loaded_ = true;
        for (const auto& row : GoogleStoreKey_DataGetter::GetArray()) products_.push_back({row.AndroidProductID, row.PriceTag});
    }
    return products_;
}

bool BillingStore::HasProduct(const std::string& productId) {
    for (const auto& p : Products())
        if (p.productId == productId) return true;
    return false;
}

void BillingStore::Purchase(const std::string& productId, Callback done) {
    requests.push_back("purchase " + productId);
    if (!HasProduct(productId)) {
        engine::Log::Error("计费：没有这个商品 " + productId);
        Answer(productId, PurchaseOutcome::Failed, std::move(done));
        return;
    }
    if (nextOutcome == PurchaseOutcome::Pending) {
        requests.push_back("answer " + productId + " Pending");
        pending_.push_back({productId, std::move(done)});
        return;
    }
    Answer(productId, nextOutcome, std::move(done));
}

bool BillingStore::SettlePending(PurchaseOutcome outcome) {
    if (pending_.empty() || outcome == PurchaseOutcome::Pending) return false;
    Pending p = std::move(pending_.front());
    pending_.erase(pending_.begin());
    Answer(p.productId, outcome, std::move(p.done));
    return true;
}

void BillingStore::Answer(const std::string& productId, PurchaseOutcome outcome, Callback done) {
    requests.push_back("answer " + productId + " " + PurchaseOutcomeName(outcome));
    if (!done) return;
    // The real service answers from its own thread later; here, on the next frame.
    engine::World::Get().scheduler().Delay(
        0, [productId, outcome, done = std::move(done)] { done(productId, outcome); }, nullptr, true);
}

void BillingStore::Confirm(const std::string& productId) {
    requests.push_back("confirm " + productId);
    confirmed.push_back(productId);
}

void BillingStore::Reset() {
    offersProducts = true;
    nextOutcome = PurchaseOutcome::Success;
    loaded_ = false;
    products_.clear();
    pending_.clear();
    requests.clear();
    confirmed.clear();
}
