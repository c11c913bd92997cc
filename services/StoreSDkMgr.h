#pragma once
// The store screens' way to the billing service: product ids by store type (the store-key table
// in row order), price texts, purchases, the purchase analytics event, and the restore handler
// that grants what a purchase found again brings back. The handler answers true only when the
// player holds the goods afterwards (granted now, or owned already), so the store is never told
// that goods were delivered when nothing was granted.
#include <functional>
#include <string>
#include <vector>

#include "player/GatewayEnums.h"
#include "services/IAPMgr.h"

// The "purchase_id" each store type sends; empty for the gold packs and none.
const char* StorePurchaseId(StoreType type);

class StoreSDkMgr {
public:
    // The AndroidProductID of every store-key row, in row order, built on first use.
    static const std::vector<std::string>& productID();
    static std::string ProductIdOf(StoreType type);
    // The index of a product id in productID(), or -1.
    static int IndexOf(const std::string& productId);

    static std::string GetPriceString(StoreType type);
    static std::string GetDiscountPrice(StoreType type, float mul);
    static void BuyGoods(StoreType type, IAPMgr::SuccessFunc onSuccess, IAPMgr::FailAction onFail);
    static void SendEvent(StoreType type);
    // A chapter scene starts: starts the billing service with the restore handler.
    static void SignSDK();
    // The settings panel's restore button.
    static void RestorePurchases();
    // The restore handler.
    static bool RestorePurchases(const Product* product);

    static void ResetForTests();
};
