/*
 * Logs the attribution service's start and attribution results, where code 0 means success, and
 * cuts short names out of product ids.
 */
#include "services/SolarMgr.h"

#include "engine/Log.h"

void SolarMgr::onInitCallback(int code) {
    engine::Log::Info("Solor Code:" + std::to_string(code));
    if (code == 0) engine::Log::Info("Solor InitSuccess");
}

void SolarMgr::attributionCallback(int code, const std::string& attribution) {
    engine::Log::Info("Solor attribution code:" + std::to_string(code) + " " + attribution);
    if (code == 0) engine::Log::Info("Solor 归因成功");
    else engine::Log::Error("Solor 归因失败：" + std::to_string(code));
}

// "shop.pack.gem1" gives "gem1", and an id that ends in a dot gives an empty name.
std::string SolarMgr::GetProductName(const std::string& productId) {
    const size_t dot = productId.rfind('.');
    if (dot == std::string::npos) return "";
    return productId.substr(dot + 1);
}
