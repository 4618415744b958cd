#pragma once

/// Operations on a map that may be missing.
namespace DictionaryEx {

template <class Map>
typename Map::mapped_type Get(const Map* map, const typename Map::key_type& key,
                              typename Map::mapped_type defaultValue = {}) {
    return map && map->contains(key) ? map->at(key) : defaultValue;
}

template <class Map>
bool AddIfNotExist(Map* map, const typename Map::key_type& key, const typename Map::mapped_type& value) {
    return map && map->try_emplace(key, value).second;
}

template <class Map>
bool TryRemove(Map* map, const typename Map::key_type& key) {
    return map && map->erase(key) > 0;
}

/// A new key is always added; an existing one is replaced only with `isReplace`.
template <class Map, class Pairs>
void AddRange(Map* map, const Pairs& pairs, bool isReplace) {
    if (!map) return;
    for (const auto& [key, value] : pairs)
        if (isReplace || !map->contains(key)) map->insert_or_assign(key, value);
}

}  // namespace DictionaryEx
