#pragma once
// The outside services' settings asset "ModulesAssets/ServiceSetting": addresses, identifiers
// and limits of the services, read once. Nothing here is ever logged: the start-up log says only
// whether the asset was read. The advertising key and unit ids are service parameters
// (SdkParamLoader), not settings.
#include <string>

struct ServiceSettings {
    // The IP-geolocation service; the look-up asks "<endpoint>/json".
    std::string geoLocationEndpoint = "https://ifconfig.co";
    float geoLocationTimeoutSeconds = 10;
    // The advertising SDK's test device (empty: none).
    std::string testDeviceAdvertisingId;
    // The feedback mail's address, the product name and the app's package identifier.
    std::string supportEmail;
    std::string productName = "Idle Mall";
    std::string appIdentifier;
    // The store's app-details page; the app identifier follows it in a shared link.
    std::string storeAppPageUrl = "https://play.google.com/store/apps/details?id=";
    // How long a purchase may wait for the billing service's answer before it is given up.
    float purchaseTimeoutSeconds = 60;
    // The file in the save folder that receives one line per analytics event.
    std::string analyticsFileName = "analytics.jsonl";

    static constexpr const char* kResourcePath = "ModulesAssets/ServiceSetting";

    // The settings, read on first use (a missing or bad asset logs and keeps the defaults).
    static const ServiceSettings& Get();
    // Tests change a setting through this; ResetForTests reads the asset again on next use.
    static ServiceSettings& Mutable();
    static void ResetForTests();

    // Reads the JSON text over the defaults; false on bad text (nothing changed).
    bool ReadFrom(const std::string& text);
};
