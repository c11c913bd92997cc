/*
 * Reads the services' settings once, on first use, and serves the same cached object to every
 * caller. ReadFrom lays the JSON text over the default values field by field, so an asset may give
 * only some of them. Get and Mutable return the same object, so a change made through Mutable is
 * seen by later readers.
 */
#include "services/ServiceSettings.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace {

// A null pointer means the asset has not been read yet; resetting it makes the next use read
// again.
std::unique_ptr<ServiceSettings>& Cached() {
    static std::unique_ptr<ServiceSettings> cached;
    return cached;
}

// A missing key or a value of another type leaves the default as it was.
void ReadString(const nlohmann::json& j, const char* key, std::string& out) {
    if (auto it = j.find(key); it != j.end() && it->is_string()) out = it->get<std::string>();
}

// Accepts numbers strictly between 0 and 86400: 15 is taken, while 0, -1 and 86400 keep the
// default.
void ReadSeconds(const nlohmann::json& j, const char* key, float& out) {
    if (auto it = j.find(key); it != j.end() && it->is_number() && it->get<double>() > 0 && it->get<double>() < 86400)
        out = it->get<float>();
}

}  // namespace

bool ServiceSettings::ReadFrom(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return false;
    ReadString(j, "geoLocationEndpoint", geoLocationEndpoint);
    ReadSeconds(j, "geoLocationTimeoutSeconds", geoLocationTimeoutSeconds);
    ReadString(j, "testDeviceAdvertisingId", testDeviceAdvertisingId);
    ReadString(j, "supportEmail", supportEmail);
    ReadString(j, "productName", productName);
    ReadString(j, "appIdentifier", appIdentifier);
    ReadString(j, "storeAppPageUrl", storeAppPageUrl);
    ReadSeconds(j, "purchaseTimeoutSeconds", purchaseTimeoutSeconds);
    ReadString(j, "analyticsFileName", analyticsFileName);
    // The file stays inside the save folder: a bare file name only.
    if (analyticsFileName.empty() || analyticsFileName.find('/') != std::string::npos ||
        analyticsFileName.find('\\') != std::string::npos || analyticsFileName == "." || analyticsFileName == "..")
        analyticsFileName = "analytics.jsonl";
    return true;
}

ServiceSettings& ServiceSettings::Mutable() {
    auto& cached = Cached();
    if (!cached) {
        // The defaults are cached before the asset is read, so a missing or bad asset is logged
        // once and not tried again at each call.
        cached = std::make_unique<ServiceSettings>();
        auto text = engine::Resources::LoadText(kResourcePath);
        if (!text) {
            engine::Log::Error(std::string("找不到服务设置资源 ") + kResourcePath + "，使用默认设置");
        } else {
            ServiceSettings parsed;
            if (parsed.ReadFrom(*text)) *cached = parsed;
            else engine::Log::Error(std::string("服务设置资源 ") + kResourcePath + " 格式错误，使用默认设置");
        }
    }
    return *cached;
}

const ServiceSettings& ServiceSettings::Get() { return Mutable(); }

void ServiceSettings::ResetForTests() { Cached().reset(); }
