/*
 * Deciphers the service parameters in two stages: the first resource yields a pass phrase, which
 * opens the second, and the JSON found there is copied into a cached record.
 */
#include "framework/startup/SdkParamLoader.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/helpers/EncryptHelpTools.h"

std::optional<SDK_JiaMi_Parm>& SdkParamLoader::cachedSdkParam() {
    static std::optional<SDK_JiaMi_Parm> cached;
    return cached;
}

void SdkParamLoader::ResetForTests() { cachedSdkParam().reset(); }

const SDK_JiaMi_Parm* SdkParamLoader::GetSdkParam() {
    auto& cached = cachedSdkParam();
    // The pointer leads into the static cache, so it stays valid until ResetForTests clears it.
    if (cached) return &*cached;
    auto first = engine::Resources::LoadText(std::string(SdkParamPaths::kFolder) + SdkParamPaths::kPassPhraseName);
    if (!first || first->empty()) return nullptr;
    std::string passPhrase = Vantor::EncryptHelpTools::GetSimpleEncyptStr(*first, Vantor::EncryptHelpTools::GetKey());
    if (passPhrase.empty()) return nullptr;
    auto second = engine::Resources::LoadText(std::string(SdkParamPaths::kFolder) + SdkParamPaths::kParamName);
    if (!second) return nullptr;
    std::string plain = Vantor::EncryptHelpTools::AES_Decrypt(*second, passPhrase);
    if (plain.empty()) return nullptr;
    nlohmann::json j = nlohmann::json::parse(plain, nullptr, false);
    // Text that deciphers to something other than a JSON object is the one failure logged here;
    // the earlier ones just return null.
    if (j.is_discarded() || !j.is_object()) {
        engine::Log::Error("服务参数格式错误");
        return nullptr;
    }
    SDK_JiaMi_Parm p;
    // A key that is absent or not a string leaves its field empty and the load still succeeds, so
    // a non-null result does not mean that the fields are filled.
    auto read = [&](const char* key, std::string& out) {
        if (j.contains(key) && j[key].is_string()) out = j[key].get<std::string>();
    };
    read("bundleID", p.bundleID);
    read("fbAppID", p.fbAppID);
    read("fbClientToken", p.fbClientToken);
    read("maxSDKey", p.maxSDKey);
    read("maxAndoridRewardID", p.maxAndoridRewardID);
    read("maxIOSRewardID", p.maxIOSRewardID);
    cached = p;
    return &*cached;
}
