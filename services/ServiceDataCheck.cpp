/*
 * Checks the outside services' data and returns the faults as a list of violations, empty when
 * there are none. ValidateDataFolder points the engine at a folder, reads the store-key table and
 * the asset texts, and passes them to Check and CheckServiceParams, which work only on what they
 * are given. In a violation, row -1 stands for the whole asset and other rows count from 0.
 */
#include "services/ServiceDataCheck.h"

#include "player/GatewayEnums.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "framework/helpers/EncryptHelpTools.h"
#include "framework/startup/SdkParamLoader.h"
#include "services/IAPMgr.h"
#include "services/ServiceSettings.h"
#include "tables/GoogleStoreKey.h"
#include "tables/TableLoadSettings.h"
#include "tables/TableRegistry.h"

std::vector<Violation> ServiceDataCheck::Check(const std::optional<std::string>& catalogue,
                                               const std::optional<std::string>& settings,
                                               const std::vector<StoreKeyRow>& storeKeys) {
    std::vector<Violation> out;
    const std::string cat = IAPConfig::kResourcePath;
    // An empty cfg has two causes, a missing asset or text that does not parse, and the chain
    // below reports just one of them.
    std::optional<IAPConfig> cfg = catalogue ? IAPConfig::Parse(*catalogue) : std::nullopt;
    if (!catalogue) out.push_back({cat, -1, "", "the billing catalogue is missing"});
    else if (!cfg) out.push_back({cat, -1, "", "not a catalogue: an object with a ProductList array is expected"});
    else if (cfg->ProductList.empty()) out.push_back({cat, -1, "ProductList", "no product"});
    if (cfg) {
        std::map<std::string, int> seen;
        for (size_t i = 0; i < cfg->ProductList.size(); ++i) {
            const ProductInfo& p = cfg->ProductList[i];
            const int row = static_cast<int>(i);
            // The later row is the one reported: with the same id in rows 2 and 5, row 5 gets the
            // violation. The row still goes through the checks below.
            if (!seen.emplace(p.name, row).second) out.push_back({cat, row, "name", "repeated product id " + p.name});
            const StoreKeyRow* key = nullptr;
            // The search does not stop at a match, so if the table repeats an id its last row
            // decides the type.
            for (const StoreKeyRow& k : storeKeys)
                if (k.productId == p.name) key = &k;
            if (!key) {
                out.push_back({cat, row, "name", "product id " + p.name + " is no AndroidProductID of GoogleStoreKey"});
                // Without a table row there is no flag to compare the type with.
                continue;
            }
            const bool consumable = p.type == ProductType::Consumable;
            if (consumable != key->consumable)
                out.push_back({cat, row, "type",
                               std::string(ProductTypeName(p.type)) + " differs from GoogleStoreKey's ConsumableFlag"});
        }
    }
    // The weekly advert-free item must be used up by its purchase: a product the store keeps as
    // owned would be restored, and its week granted afresh, at every start after it ran out.
    constexpr size_t kWeekly = static_cast<size_t>(StoreType::S_FreeAds_week);
    // The table is indexed by StoreType, so storeKeys must keep the table's row order. A table too
    // short to hold the weekly row is passed over.
    if (storeKeys.size() > kWeekly && !storeKeys[kWeekly].consumable)
        out.push_back({"GoogleStoreKey", static_cast<int>(kWeekly), "ConsumableFlag",
                       "the weekly advert-free product " + storeKeys[kWeekly].productId + " must be consumable"});
    // Missing settings are no violation, because ServiceSettings then runs on its defaults; only
    // text that is present but unreadable is reported.
    if (settings) {
        ServiceSettings parsed;
        if (!parsed.ReadFrom(*settings))
            out.push_back({ServiceSettings::kResourcePath, -1, "", "not a JSON object of settings"});
    }
    return out;
}

// Each step needs the result of the one before, so the first fault ends the check and at most one
// violation comes back.
std::vector<Violation> ServiceDataCheck::CheckServiceParams(const std::optional<std::string>& passPhrase,
                                                            const std::optional<std::string>& params) {
    const std::string first = std::string(SdkParamPaths::kFolder) + SdkParamPaths::kPassPhraseName;
    const std::string second = std::string(SdkParamPaths::kFolder) + SdkParamPaths::kParamName;
    if (!passPhrase || passPhrase->empty()) return {{first, -1, "", "the pass phrase of the service parameters is missing or empty"}};
    if (!params || params->empty()) return {{second, -1, "", "the service parameters are missing or empty"}};
    using Vantor::EncryptHelpTools;
    const std::string key = EncryptHelpTools::GetSimpleEncyptStr(*passPhrase, EncryptHelpTools::GetKey());
    // The cipher takes a 24-byte key: a shorter pass phrase (a cut file) deciphers nothing.
    if (key.size() < 24)
        return {{first, -1, "", "the pass phrase is " + std::to_string(key.size()) +
                                    " bytes; the cipher needs at least 24 (is the file cut short?)"}};
    const std::string plain = EncryptHelpTools::AES_Decrypt(*params, key);
    // Empty output is taken as a failed decipher, so it is blamed on the record before JSON is
    // tried.
    if (plain.empty()) return {{second, -1, "", "does not decipher with the pass phrase of " + first}};
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // tests.
    const nlohmann::json j = nlohmann::json::parse(plain, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return {{second, -1, "", "deciphers to something other than a JSON object"}};
    return {};
}

std::vector<Violation> ServiceDataCheck::ValidateDataFolder(const std::string& dataPath) {
    // The data path and the load mode are process-wide, so both are remembered here and put back
    // at the end.
    const std::string previousPath = engine::Application::DataPath();
    const ExcleLoadMode previousMode = TableLoadSettings::GetExcleLoadMode();
    // The registry is reset before the switch so the getter reads the given folder's table, and
    // again after the checks so that table does not stay behind for the caller's own path.
    TableRegistry::ResetAll();
    engine::Application::SetDataPath(dataPath);
    TableLoadSettings::SetExcleLoadMode(ExcleLoadMode::Resources);
    std::vector<StoreKeyRow> keys;
    for (const auto& row : GoogleStoreKey_DataGetter::GetArray()) keys.push_back({row.AndroidProductID, row.ConsumableFlag != 0});
    auto out = Check(engine::Resources::LoadText(IAPConfig::kResourcePath),
                     engine::Resources::LoadText(ServiceSettings::kResourcePath), keys);
    const auto params = CheckServiceParams(
        engine::Resources::LoadText(std::string(SdkParamPaths::kFolder) + SdkParamPaths::kPassPhraseName),
        engine::Resources::LoadText(std::string(SdkParamPaths::kFolder) + SdkParamPaths::kParamName));
    out.insert(out.end(), params.begin(), params.end());
    TableRegistry::ResetAll();
    TableLoadSettings::SetExcleLoadMode(previousMode);
    engine::Application::SetDataPath(previousPath);
    return out;
}
