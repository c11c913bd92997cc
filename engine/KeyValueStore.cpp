/*
 * Keeps one JSON object in memory, guarded by one mutex, and reads or writes typed values in it by
 * key. The accessors take the lock and then go through Values, which reads the file on first use
 * or when the path has changed since the last load. Setters and deletes touch memory only; Save is
 * the step that writes the file. Changes not saved before a reload or a folder change are dropped.
 */
#include "engine/KeyValueStore.h"

#include "engine/FileRead.h"
#include "engine/FileWrite.h"

#include "engine/Application.h"
#include "engine/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

namespace engine {
namespace {

struct Store {
    std::mutex mutex;
    bool loaded = false;
    // Path that the values belong to. It is compared on each access, which is how a change of
    // folder gets noticed.
    std::string loadedFrom;
    nlohmann::json values = nlohmann::json::object();
};

Store& S() {
    static Store s;
    return s;
}

// Loads lazily; a change of the persistent folder loads that folder's store.
nlohmann::json& Values(Store& s) {
    // The caller must hold the mutex, and must keep holding it while it uses the returned
    // reference.
    const std::string path = KeyValueStore::FilePath();
    if (s.loaded && s.loadedFrom == path) return s.values;
    // Marked as loaded before the read, so a missing or damaged file is tried once and then counts
    // as empty until Reload or a new path.
    s.loaded = true;
    s.loadedFrom = path;
    s.values = nlohmann::json::object();
    std::error_code ec;
    // With the error_code form a file system error does not throw; it reads as "no file" and gives
    // an empty store.
    if (!std::filesystem::exists(path, ec)) return s.values;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadRegularFile(path, KeyValueStore::kMaxFileBytes, bytes, error)) {
        Log::Error("key-value store file is unreadable, starting empty: " + error);
        return s.values;
    }
    nlohmann::json parsed = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, /*allow_exceptions=*/false);
    // Valid JSON of another shape, such as [1, 2], is refused too, because the accessors need an
    // object.
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Error("key-value store file is damaged, starting empty: " + path);
        return s.values;
    }
    s.values = std::move(parsed);
    return s.values;
}

}  // namespace

// Takes no lock, so Values and Save can call it while they hold the non-recursive mutex.
std::string KeyValueStore::FilePath() { return Application::PersistentDataPath() + "/prefs.json"; }

void KeyValueStore::SetInt(const std::string& key, int value) {
    std::lock_guard<std::mutex> lock(S().mutex);
    Values(S())[key] = value;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) {
    std::lock_guard<std::mutex> lock(S().mutex);
    const auto& v = Values(S());
    auto it = v.find(key);
    // The stored type must match: a key set with SetFloat to 2.0 gives the default here, not 2.
    return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void KeyValueStore::SetFloat(const std::string& key, float value) {
    std::lock_guard<std::mutex> lock(S().mutex);
    // Every finite float fits a double exactly, so GetFloat returns the same value after
    // narrowing.
    Values(S())[key] = static_cast<double>(value);
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) {
    std::lock_guard<std::mutex> lock(S().mutex);
    const auto& v = Values(S());
    auto it = v.find(key);
    return it != v.end() && it->is_number_float() ? static_cast<float>(it->get<double>()) : defaultValue;
}

void KeyValueStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(S().mutex);
    Values(S())[key] = value;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(S().mutex);
    const auto& v = Values(S());
    auto it = v.find(key);
    return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool KeyValueStore::HasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(S().mutex);
    return Values(S()).contains(key);
}

void KeyValueStore::DeleteKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(S().mutex);
    Values(S()).erase(key);
}

void KeyValueStore::DeleteAll() {
    std::lock_guard<std::mutex> lock(S().mutex);
    // The loaded flag stays set, so the old file is not read back; it keeps its contents until
    // Save.
    Values(S()) = nlohmann::json::object();
}

bool KeyValueStore::Save() {
    std::lock_guard<std::mutex> lock(S().mutex);
    const std::string path = FilePath();
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw.
    const std::string text = Values(S()).dump(1, '\t', false, nlohmann::json::error_handler_t::replace);
    std::string error;
    if (!ReplaceFile(path, reinterpret_cast<const uint8_t*>(text.data()), text.size(), error)) {
        Log::Error("key-value store could not be written: " + path + ": " + error);
        return false;
    }
    return true;
}

void KeyValueStore::Reload() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().loaded = false;
}

}  // namespace engine
