/*
 * Turns typed values into the texts that ArchiveManager keeps, and back, with SaveText::Form
 * choosing the format by type. The named getters all end in GetString, which hands out the text as
 * it stands. Set changes only the entry in ArchiveManager; GameData::Save calls that class's Save
 * afterwards.
 */
#pragma once

#include <cstdint>

#include "data/player/ArchiveManager.h"
#include "data/player/SaveText.h"

/// Typed access to the entries of the save document. An entry that does not decode reads as 0, false or empty.
class SaveDocument {
public:
    using Key = std::string_view;
    using IntMap = std::map<int, int>;

    template <class T>
    static void Set(Key key, const T& value) {
        ArchiveManager::Singleton().Set(key, SaveText::Form<T>::Write(value));
    }

    template <class T>
    static T Get(Key key, const T& defaultValue = {}) {
        using Form = SaveText::Form<T>;
        // The default travels as text and is decoded like a stored entry. It does not stand in for
        // a damaged one: with a default of 3, a text that does not decode gives 0.
        return Form::Read(GetString(key, Form::Write(defaultValue))).value_or(T());
    }

    static std::string GetString(Key key, std::string_view defaultValue) {
        return ArchiveManager::Singleton().Get(key, defaultValue);
    }
    static int GetInt(Key key, int defaultValue) { return Get(key, defaultValue); }
    static float GetFloat(Key key, float defaultValue) { return Get(key, defaultValue); }
    static std::int64_t GetLong(Key key, std::int64_t defaultValue) { return Get(key, defaultValue); }
    static bool GetBool(Key key, bool defaultValue) { return Get(key, defaultValue); }
    static std::vector<int> GetIntArray(Key key) { return Get<std::vector<int>>(key); }
    static std::vector<std::string> GetStringArray(Key key) { return Get<std::vector<std::string>>(key); }

    template <class T>
    static std::map<int, T> GetMap(Key key) {
        return Get<std::map<int, T>>(key);
    }
    static IntMap GetIntMap(Key key) { return GetMap<int>(key); }
    static std::map<int, std::int64_t> GetLongMap(Key key) { return GetMap<std::int64_t>(key); }
    // Also reads a map of numbers, since both forms separate with a comma, and leaves the values
    // as text. LoadLevel relies on this for levels too large for int.
    static std::map<int, std::string> GetStringMap(Key key) { return GetMap<std::string>(key); }
};
