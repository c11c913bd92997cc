#pragma once
// Local stand-in of the in-app billing service and its package: it starts with the game's
// product catalogue, knows each product's price from the store-key table, and answers each
// purchase on a later frame with the outcome a test or the console chose:
//   complete   the purchase goes through;             pending  deferred, completes kPendingSeconds later;
//   fail       the payment is declined;               cancel   the player cancels;
//   duplicate  the item is already owned on the account;     noanswer  the service never answers.
// Each choice applies to one purchase; then purchases complete again. Purchases the game left
// unconfirmed are delivered again at the next start and on a restore; owned non-consumables are
// delivered on a restore. Nothing goes to the network, and nothing is validated: this is not a
// real integration.
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Component;
}

enum class ProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };
const char* ProductTypeName(ProductType type);
std::optional<ProductType> ParseProductType(const std::string& text);

enum class InitializationFailureReason : int32_t { PurchasingUnavailable = 0, NoProductsAvailable = 1, AppNotKnown = 2 };
const char* InitializationFailureReasonName(InitializationFailureReason reason);

enum class PurchaseFailureReason : int32_t {
    PurchasingUnavailable = 0, ExistingPurchasePending = 1, ProductUnavailable = 2, SignatureInvalid = 3,
    UserCancelled = 4, PaymentDeclined = 5, DuplicateTransaction = 6, Unknown = 7,
};
const char* PurchaseFailureReasonName(PurchaseFailureReason reason);

enum class PurchaseProcessingResult : int32_t { Complete = 0, Pending = 1 };

enum class PurchaseOutcome { Complete, Pending, Fail, Cancel, Duplicate, NoAnswer };
const char* PurchaseOutcomeName(PurchaseOutcome outcome);
std::optional<PurchaseOutcome> ParsePurchaseOutcome(const std::string& word);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    std::string localizedTitle;
    std::string localizedDescription;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    bool availableToPurchase = true;
    std::string transactionID;
};

struct PurchaseEventArgs {
    const Product* purchasedProduct = nullptr;
};

// What the billing service calls back, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs* e) = 0;
    virtual void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) = 0;
    // A purchase waits for the player's payment outside the game.
    virtual void OnDeferred(const Product* product) = 0;
};

class BillingStore {
public:
    static constexpr float kPendingSeconds = 3.0f;

    static BillingStore& Get();

    // ---- the service's operations
    // Starts the service with the catalogue; the listener hears back on a later frame while
    // `owner` lives.
    void Initialize(IStoreListener* listener, engine::Component* owner, const std::vector<ProductDefinition>& catalogue);
    bool IsInitialized() const { return initialized_; }
    const std::vector<Product>& Products() const { return products_; }
    const Product* WithID(const std::string& productId) const;
    void InitiatePurchase(const Product* product);
    void ConfirmPendingPurchase(const Product* product);
    // The store extension's restore: owned and unconfirmed purchases are delivered again, then
    // `done(success, message)`.
    void RestoreTransactions(std::function<void(bool, const std::string&)> done);

    // ---- choices of tests and the console
    void SetNextOutcome(PurchaseOutcome outcome) { nextOutcome_ = outcome; }
    PurchaseOutcome NextOutcome() const { return nextOutcome_; }
    // Whether the service has products for the game (false: its start fails, no products).
    bool offersProducts = true;
    // The next start fails with this reason.
    std::optional<InitializationFailureReason> failNextInit;
    // Completes the deferred purchase now; false when none waits.
    bool SettlePending();
    bool HasDeferred() const { return !deferred_.empty(); }
    // The account already owns this non-consumable (bought on another device, say).
    void GrantOwned(const std::string& productId) { owned_.insert(productId); }
    bool Owns(const std::string& productId) const { return owned_.count(productId) != 0; }
    const std::vector<std::string>& Unconfirmed() const { return unconfirmed_; }

    // What was asked, in order ("initialize", "purchase <id>", "answer <id> <what>", "confirm <id>",
    // "restore").
    std::vector<std::string> requests;
    std::vector<std::string> confirmed;

    // Back to a fresh service with an empty account (tests).
    void Reset();

private:
    void Later(float seconds, std::function<void()> fn);
    void Deliver(const std::string& productId);
    void Fail(const std::string& productId, PurchaseFailureReason reason);
    void Finish(const std::string& productId);

    IStoreListener* listener_ = nullptr;
    engine::Handle<engine::Component> owner_;
    bool initialized_ = false;
    std::vector<Product> products_;
    PurchaseOutcome nextOutcome_ = PurchaseOutcome::Complete;
    std::set<std::string> owned_;
    std::vector<std::string> unconfirmed_;
    std::vector<std::string> deferred_;
    uint64_t generation_ = 0;
    uint64_t transactions_ = 0;
};
