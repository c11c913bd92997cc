#pragma once
// The attribution service's manager. Its reports are empty (nothing is sent anywhere); it
// records what it was asked so tests can see each advert click, advert revenue and purchase.
#include <string>
#include <vector>

#include "framework/startup/Singleton.h"
#include "services/AdTypes.h"

class SolarMgr : public Vantor::SDKSingleton<SolarMgr> {
public:
    SolarMgr() { SetFrameHooks(false, false, false); }
    void Init() {}
    void SendAdsClcik(const AdInfo& info) { asked.push_back("SendAdsClcik " + info.adUnitIdentifier); }
    void SendAdsRewardValue(const AdInfo& info) { asked.push_back("SendAdsRewardValue " + info.adUnitIdentifier); }
    void SendPurchaseValue(const std::string& productId) { asked.push_back("SendPurchaseValue " + productId); }
    void SendPurchaseOlder(const std::string& productId) { asked.push_back("SendPurchaseOlder " + productId); }
    void onInitCallback(int code);
    void attributionCallback(int code, const std::string& attribution);
    // The last dot-separated part of a product id; empty when it has no dot.
    static std::string GetProductName(const std::string& productId);

    std::vector<std::string> asked;
};
