#pragma once
// The billing service's manager and store listener: starts the service with the product
// catalogue, runs one purchase at a time, completes or leaves pending each purchase the service
// delivers, turns an already-owned item into a restore, and restores purchases. A purchase
// counts as granted only when the caller's success callback returns true; only then is it
// confirmed to the store. A purchase the service never answers is given up after the setting's
// time-out, so the next one can start.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "framework/startup/Singleton.h"
#include "services/BillingStore.h"

// The billing catalogue, a settings asset "IAPCongig": {"ProductList": [{"name": id, "type": ...}]}.
struct ProductInfo {
    std::string name;
    ProductType type = ProductType::Consumable;
};

struct IAPConfig {
    static constexpr const char* kResourcePath = "IAPCongig";
    std::vector<ProductInfo> ProductList;
    // id -> type; a repeated id is a data error (logged, the first kept).
    std::map<std::string, ProductType> productDict() const;
    // Parses the asset's text; none when it is not a catalogue.
    static std::optional<IAPConfig> Parse(const std::string& text);
};

class IAPMgr : public Vantor::SDKSingleton<IAPMgr>, public IStoreListener {
public:
    using SuccessFunc = std::function<bool(const PurchaseEventArgs&)>;
    using FailAction = std::function<void(const Product*, PurchaseFailureReason)>;
    using RestoreHandler = std::function<bool(const Product*)>;

    IAPMgr() { SetFrameHooks(false, false, false); }

    BillingStore* m_StoreController = nullptr;   // with the extensions: set once initialised
    BillingStore* m_StoreExtensionProvider = nullptr;
    std::string InProcessProductId;
    bool m_PurchaseInProgress = false;
    bool m_IsSuccessPay = false;
    bool m_IsGooglePlayStoreSelected = false;
    SuccessFunc PurchaseSuccedFunc;
    FailAction PurchaseFailedAction;
    RestoreHandler RestoreFunc;
    std::map<std::string, ProductType> productDict;
    std::vector<Product> IssueProductArr;

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }

    void Sign(RestoreHandler restoreFunc);
    void Init();
    void IAPay(const std::string& productId, SuccessFunc onSuccess, FailAction onFail);
    void BuyProductByID(const std::string& productId);
    void DoConfirmPendingPurchaseByID(const std::string& productId);
    void RestorePurchases(RestoreHandler restoreFunc = nullptr);

    // The store listener.
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message);
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs* e) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const Product* product, PurchaseFailureReason reason, const std::string& message);
    void OnDeferred(const Product* product) override;

    // The waiting pop-up's hooks (empty).
    void ShowPurchaseLoadingPanel() {}
    void HidePurchaseLoadingPanel() {}

    static void Log(const std::string& text);
    static void LogE(const std::string& text);

private:
    void FailedCommon(const Product* product, PurchaseFailureReason reason);
    void EndPurchase();
    void StartTimeout(const std::string& productId);

    // Consumable transactions granted and completed in this run: the same one delivered again
    // grants nothing.
    std::set<std::string> completedTransactions_;
    bool initialising_ = false;
    bool configLoaded_ = false;
    engine::Scheduler::TimerId timeoutTimer_ = 0;
};
