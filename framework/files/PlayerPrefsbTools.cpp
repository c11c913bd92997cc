/*
 * Maps booleans to integers in the key-value store.
 */
#include "framework/files/PlayerPrefsbTools.h"

#include "engine/KeyValueStore.h"

void PlayerPrefsbTools::SaveBool(const std::string& key, bool value) {
    engine::KeyValueStore::SetInt(key, value ? 1 : 0);
    engine::KeyValueStore::Save();
}

bool PlayerPrefsbTools::LoadBool(const std::string& key, bool defaultValue) {
    // Checked first so that a stored 0 is not taken for a missing key.
    if (!engine::KeyValueStore::HasKey(key)) return defaultValue;
    return engine::KeyValueStore::GetInt(key) == 1;
}
