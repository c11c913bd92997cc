#pragma once
// Local stand-in of the in-app billing service. It offers the store's goods by their product
// identifiers (the "GoogleStoreKey" table, in row order) and answers each purchase with the
// outcome a test or the console chose: completed, cancelled, failed, or pending until settled.
// Answers arrive on a later frame, as the real service's do. Nothing goes to the network.
#include <functional>
#include <string>
#include <vector>

enum class PurchaseOutcome { Success, Cancelled, Failed, Pending };

const char* PurchaseOutcomeName(PurchaseOutcome outcome);

struct BillingProduct {
    std::string productId;
    std::string priceText;  // the table's price tag, shown unchanged
};

class BillingStore {
public:
    using Callback = std::function<void(const std::string& productId, PurchaseOutcome outcome)>;

    static BillingStore& Get();

    // Whether the service hands out its product list (false: callers show the table's prices).
    bool offersProducts = true;
    // The answer to the next purchases.
    PurchaseOutcome nextOutcome = PurchaseOutcome::Success;

    // The product list, built from the table on first use; empty while offersProducts is false.
    const std::vector<BillingProduct>& Products();
    bool HasProduct(const std::string& productId);

    // Starts a purchase; `done` gets the outcome on a later frame. An unknown product fails.
    void Purchase(const std::string& productId, Callback done);
    // Settles the oldest pending purchase with `outcome` (Success, Cancelled or Failed);
    // false when none is pending.
    bool SettlePending(PurchaseOutcome outcome);
    size_t PendingCount() const { return pending_.size(); }
    // The game acknowledges a purchase once it granted the goods.
    void Confirm(const std::string& productId);

    // What was asked, in order ("purchase <id>", "answer <id> <outcome>", "confirm <id>").
    std::vector<std::string> requests;
    std::vector<std::string> confirmed;

    // Back to a fresh service (tests).
    void Reset();

private:
    struct Pending {
        std::string productId;
        Callback done;
    };
    void Answer(const std::string& productId, PurchaseOutcome outcome, Callback done);

    bool loaded_ = false;
    std::vector<BillingProduct> products_;
    std::vector<Pending> pending_;
};
