#pragma once
// The saved dictionaries keep the runtime's enumeration order (insertion order), which some
// rules depend on ("the last such worker wins"), so they are vectors of pairs; these helpers
// give them map-like access.
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace Vantor {

template <class K, class V>
using Dict = std::vector<std::pair<K, V>>;

template <class K, class V>
V* DictFind(Dict<K, V>& d, const K& key) {
    for (auto& [k, v] : d)
        if (k == key) return &v;
    return nullptr;
}
template <class K, class V>
const V* DictFind(const Dict<K, V>& d, const K& key) {
    for (const auto& [k, v] : d)
        if (k == key) return &v;
    return nullptr;
}
template <class K, class V>
bool DictContains(const Dict<K, V>& d, const K& key) {
    return DictFind(d, key) != nullptr;
}
// Adds or replaces (a replaced entry keeps its place, as in the runtime).
template <class K, class V>
V& DictSet(Dict<K, V>& d, const K& key, V value) {
    if (V* v = DictFind(d, key)) {
        *v = std::move(value);
        return *v;
    }
    d.emplace_back(key, std::move(value));
    return d.back().second;
}
template <class K, class V>
bool DictRemove(Dict<K, V>& d, const K& key) {
    auto it = std::find_if(d.begin(), d.end(), [&](const auto& e) { return e.first == key; });
    if (it == d.end()) return false;
    d.erase(it);
    return true;
}

}  // namespace Vantor
