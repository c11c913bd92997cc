#pragma once
// The validator's checks of the outside services' data: the billing catalogue ("IAPCongig")
// parses, names each product once, names only products of the store-key table and gives each the
// type the table's consumable flag says; the services' settings asset parses; the enciphered
// service parameters decipher.
#include <optional>
#include <string>
#include <vector>

#include "tables/validate/Violation.h"

struct StoreKeyRow {
    std::string productId;
    bool consumable = false;
};

class ServiceDataCheck {
public:
    // `catalogue` / `settings`: the assets' text, none when missing.
    static std::vector<Violation> Check(const std::optional<std::string>& catalogue,
                                        const std::optional<std::string>& settings,
                                        const std::vector<StoreKeyRow>& storeKeys);
    // The enciphered service parameters (the texts of "GameData1" and "GameData2", none when
    // missing): the pass phrase unscrambles to a key the cipher can use, the record deciphers
    // with it and is a JSON object, as the start-up reads them.
    static std::vector<Violation> CheckServiceParams(const std::optional<std::string>& passPhrase,
                                                     const std::optional<std::string>& params);
    // Reads them all from a data folder (the tables in the Resources mode) and checks them.
    static std::vector<Violation> ValidateDataFolder(const std::string& dataPath);
};
