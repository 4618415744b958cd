#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/SingletonTemplate.h"

/// The save document: texts by key, kept in the preference store as one JSON text.
class ArchiveManager : public SingletonTemplate<ArchiveManager> {
public:
    std::string Get(std::string_view key, std::string_view defaultValue) const;
    void Set(std::string_view key, std::string value);
    void Clear() { valuesMap.clear(); }

    void Save(const std::string& userId);
    /// A stored document that is missing or does not parse is made up for by the previous copy of the file, when that
    /// holds one that does; otherwise it changes nothing here. Either way, what does not parse is kept under a key of
    /// its own.
    void Load(const std::string& userId);
    /// Replaces the entries. False, and no change, when `text` is not a document.
    bool parseData(std::string_view text);

private:
    struct KeyValuePair {
        std::string key;
        std::string value;
    };

    std::vector<KeyValuePair> valuesMap;  ///< In the order in which the keys first came.
};
