#pragma once

/// Functions on maps.
namespace Tarvo::DictionaryExtension {

template <class Map>
bool IsNullOrEmpty(const Map& map) {
    return map.empty();
}

/// Whether the key holds a value that is neither an empty text nor an empty handle.
template <class Map>
bool Has(const Map& map, const typename Map::key_type& key) {
    const auto found = map.find(key);
    if (found == map.end()) return false;
    const auto& value = found->second;
    if constexpr (requires { value.c_str(); }) {
        return !value.empty();
    } else if constexpr (requires { *value; }) {
        return static_cast<bool>(value);
    } else if constexpr (requires { value.ToString(); }) {
        return !value.ToString().empty();
    } else {
        return true;
    }
}

template <class Map>
typename Map::mapped_type Get(const Map& map, const typename Map::key_type& key,
                              const typename Map::mapped_type& defaultValue) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

}  // namespace Tarvo::DictionaryExtension
