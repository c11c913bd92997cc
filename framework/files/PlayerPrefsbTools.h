#pragma once
// Boolean values in the engine's key-value store, stored as 1 and 0.
#include <string>

class PlayerPrefsbTools {
public:
    // Stores 1 for true and 0 for false, then flushes the store to disk.
    static void SaveBool(const std::string& key, bool value);
    // True exactly when the key holds 1; the default when the key is absent.
    static bool LoadBool(const std::string& key, bool defaultValue);
};
