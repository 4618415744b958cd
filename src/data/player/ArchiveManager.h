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
    /// A stored document that does not parse changes nothing here, and is kept under a key of its own.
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
