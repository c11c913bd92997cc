#include "services/BillingStore.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "tables/GoogleStoreKey.h"

const char* ProductTypeName(ProductType type) {
    switch (type) {
        case ProductType::Consumable: return "Consumable";
        case ProductType::NonConsumable: return "NonConsumable";
        case ProductType::Subscription: return "Subscription";
    }
    return "Consumable";
}

std::optional<ProductType> ParseProductType(const std::string& text) {
    for (ProductType t : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription})
        if (text == ProductTypeName(t) || text == std::to_string(static_cast<int>(t))) return t;
    return std::nullopt;
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::AppNotKnown: return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

const char* PurchaseOutcomeName(PurchaseOutcome outcome) {
    switch (outcome) {
        case PurchaseOutcome::Complete: return "complete";
        case PurchaseOutcome::Pending: return "pending";
        case PurchaseOutcome::Fail: return "fail";
        case PurchaseOutcome::Cancel: return "cancel";
        case PurchaseOutcome::Duplicate: return "duplicate";
        case PurchaseOutcome::NoAnswer: return "noanswer";
    }
    return "complete";
}

std::optional<PurchaseOutcome> ParsePurchaseOutcome(const std::string& word) {
    for (PurchaseOutcome o : {PurchaseOutcome::Complete, PurchaseOutcome::Pending, PurchaseOutcome::Fail,
                              PurchaseOutcome::Cancel, PurchaseOutcome::Duplicate, PurchaseOutcome::NoAnswer})
        if (word == PurchaseOutcomeName(o)) return o;
    return std::nullopt;
}

BillingStore& BillingStore::Get() {
    static BillingStore store;
    return store;
}

void BillingStore::Later(float seconds, std::function<void()> fn) {
    const uint64_t gen = generation_;
    // The real service answers from its own thread; here, on a later frame of real time.
    engine::World::Get().scheduler().Delay(
        seconds,
        [this, gen, fn = std::move(fn)] {
            if (gen == generation_ && listener_ && owner_) fn();
        },
        nullptr, true);
}

void BillingStore::Initialize(IStoreListener* listener, engine::Component* owner,
                              const std::vector<ProductDefinition>& catalogue) {
    requests.push_back("initialize");
    listener_ = listener;
    owner_ = engine::Handle<engine::Component>(owner);
    std::optional<InitializationFailureReason> failure = failNextInit;
    failNextInit.reset();
    std::vector<Product> known;
    if (!failure && offersProducts) {
        // The service knows a product when the store-key table lists it; the table's price tag
        // stands for the price the store was given.
        for (const ProductDefinition& def : catalogue) {
            for (const auto& row : GoogleStoreKey_DataGetter::GetArray()) {
                if (row.AndroidProductID != def.id) continue;
                Product p;
                p.definition = def;
                p.metadata.localizedTitle = row.ProductDesc;
                p.metadata.localizedDescription = row.ProductDesc;
                p.metadata.isoCurrencyCode = "USD";
                p.metadata.localizedPrice = std::strtod(row.PriceTag.c_str(), nullptr);
                p.metadata.localizedPriceString = "$" + row.PriceTag;
                known.push_back(std::move(p));
                break;
            }
        }
    }
    if (!failure && known.empty()) failure = InitializationFailureReason::NoProductsAvailable;
    if (failure) {
        const InitializationFailureReason reason = *failure;
        Later(0, [this, reason] { listener_->OnInitializeFailed(reason); });
        return;
    }
    Later(0, [this, known = std::move(known)] {
        products_ = known;
        initialized_ = true;
        listener_->OnInitialized();
        // Purchases the game did not confirm come again.
        const std::vector<std::string> again = unconfirmed_;
        for (const std::string& id : again) Later(0, [this, id] { Deliver(id); });
    });
}

const Product* BillingStore::WithID(const std::string& productId) const {
    for (const Product& p : products_)
        if (p.definition.id == productId) return &p;
    return nullptr;
}

void BillingStore::Deliver(const std::string& productId) {
    const Product* p = WithID(productId);
    if (!p) return;
    if (std::find(unconfirmed_.begin(), unconfirmed_.end(), productId) == unconfirmed_.end())
        unconfirmed_.push_back(productId);
    Product copy = *p;
    copy.transactionID = "local-" + std::to_string(++transactions_);
    PurchaseEventArgs e{&copy};
    requests.push_back("answer " + productId + " purchased");
    if (listener_->ProcessPurchase(&e) == PurchaseProcessingResult::Complete) Finish(productId);
}

void BillingStore::Finish(const std::string& productId) {
    std::erase(unconfirmed_, productId);
    const Product* p = WithID(productId);
    if (p && p->definition.type != ProductType::Consumable) owned_.insert(productId);
}

void BillingStore::Fail(const std::string& productId, PurchaseFailureReason reason) {
    requests.push_back(std::string("answer ") + productId + " " + PurchaseFailureReasonName(reason));
    Later(0, [this, productId, reason] {
        const Product* p = WithID(productId);
        Product unknown;
        unknown.definition.id = productId;
        unknown.availableToPurchase = false;
        listener_->OnPurchaseFailed(p ? p : &unknown, reason);
    });
}

void BillingStore::InitiatePurchase(const Product* product) {
    const std::string id = product ? product->definition.id : std::string();
    requests.push_back("purchase " + id);
    const PurchaseOutcome outcome = nextOutcome_;
    nextOutcome_ = PurchaseOutcome::Complete;
    const Product* known = WithID(id);
    if (!initialized_) return Fail(id, PurchaseFailureReason::PurchasingUnavailable);
    if (!known || !known->availableToPurchase) return Fail(id, PurchaseFailureReason::ProductUnavailable);
    if (!deferred_.empty()) return Fail(id, PurchaseFailureReason::ExistingPurchasePending);
    const bool alreadyHeld = owned_.count(id) ||
                             std::find(unconfirmed_.begin(), unconfirmed_.end(), id) != unconfirmed_.end();
    if (alreadyHeld && known->definition.type != ProductType::Consumable)
        return Fail(id, PurchaseFailureReason::DuplicateTransaction);
    switch (outcome) {
        case PurchaseOutcome::Complete: Later(0, [this, id] { Deliver(id); }); return;
        case PurchaseOutcome::Pending:
            deferred_.push_back(id);
            requests.push_back("answer " + id + " deferred");
            Later(0, [this, id] { listener_->OnDeferred(WithID(id)); });
            Later(kPendingSeconds, [this, id] {
                if (std::find(deferred_.begin(), deferred_.end(), id) == deferred_.end()) return;
                std::erase(deferred_, id);
                Deliver(id);
            });
            return;
        case PurchaseOutcome::Fail: return Fail(id, PurchaseFailureReason::PaymentDeclined);
        case PurchaseOutcome::Cancel: return Fail(id, PurchaseFailureReason::UserCancelled);
        case PurchaseOutcome::Duplicate:
            // Bought before on this account: owned (a consumable waits unconfirmed).
            if (known->definition.type == ProductType::Consumable) {
                if (std::find(unconfirmed_.begin(), unconfirmed_.end(), id) == unconfirmed_.end())
                    unconfirmed_.push_back(id);
            } else {
                owned_.insert(id);
            }
            return Fail(id, PurchaseFailureReason::DuplicateTransaction);
        case PurchaseOutcome::NoAnswer: requests.push_back("answer " + id + " none"); return;
    }
}

bool BillingStore::SettlePending() {
    if (deferred_.empty()) return false;
    const std::string id = deferred_.front();
    deferred_.erase(deferred_.begin());
    Later(0, [this, id] { Deliver(id); });
    return true;
}

void BillingStore::ConfirmPendingPurchase(const Product* product) {
    if (!product) return;
    const std::string& id = product->definition.id;
    requests.push_back("confirm " + id);
    confirmed.push_back(id);
    Finish(id);
}

void BillingStore::RestoreTransactions(std::function<void(bool, const std::string&)> done) {
    requests.push_back("restore");
    Later(0, [this, done = std::move(done)] {
        std::vector<std::string> again(owned_.begin(), owned_.end());
        for (const std::string& id : unconfirmed_)
            if (std::find(again.begin(), again.end(), id) == again.end()) again.push_back(id);
        for (const std::string& id : again) Deliver(id);
        if (done) done(true, "");
    });
}

void BillingStore::Reset() {
    const uint64_t gen = generation_ + 1;
    *this = BillingStore();
    generation_ = gen;
}
