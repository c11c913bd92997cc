#pragma once
// The engine's small key-value store (ints, floats and strings by key), kept in
// "prefs.json" in the persistent data folder. Loaded on first use; Save() writes it out.
// A damaged file reads as empty and logs an error. Thread-safe.
#include <cstddef>
#include <string>

namespace engine {

class KeyValueStore {
public:
    // The store is a few kilobytes; a file past this is not read.
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Writes the store to its file (a temporary file renamed over it, so a failed write
    // leaves the previous file). Returns false, with an error logged, when it could not.
    static bool Save();

    // Forgets what is in memory; the next access loads the file again (tests, folder changes).
    static void Reload();

    static std::string FilePath();
};

}  // namespace engine
