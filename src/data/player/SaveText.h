#pragma once

#include <fmt/core.h>

#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

/// How values are written as the texts of the save document: "12", "1|2|3|" for a list, "1000,5|1013,2|" for a map.
namespace SaveText {

/// Specialise it for a record, with `static std::string Write(const T&)` and
/// `static std::optional<T> Read(std::string_view)`, which answers nothing for a text that does not decode.
template <class T>
struct Form;

template <class T>
concept Number = std::integral<T> || std::floating_point<T>;

template <Number T>
struct Form<T> {
    static std::string Write(T number) { return fmt::format("{}", number); }
    static std::optional<T> Read(std::string_view text) { return engine::ParseNumber<T>(text); }
};

template <>
struct Form<bool> {
    static std::string Write(bool flag) { return flag ? "1" : "0"; }
    static std::optional<bool> Read(std::string_view text) { return text == "1"; }
};

template <>
struct Form<std::string> {
    static std::string Write(const std::string& text) { return text; }
    static std::optional<std::string> Read(std::string_view text) { return std::string(text); }
};

/// An element that does not decode is skipped.
template <class T>
struct Form<std::vector<T>> {
    static std::string Write(const std::vector<T>& list) {
        std::string text;
        for (const T& element : list) text += Form<T>::Write(element) + '|';
        return text;
    }

    static std::optional<std::vector<T>> Read(std::string_view text) {
        std::vector<T> list;
        for (const std::string& piece : engine::Split(text, '|'))
            if (auto element = Form<T>::Read(piece); element && !piece.empty()) list.push_back(std::move(*element));
        return list;
    }
};

/// An entry that does not decode is skipped, and of two with one key the later counts.
template <class T>
struct Form<std::map<int, T>> {
    /// A record's JSON is full of commas.
    static constexpr char Separator = Number<T> || std::same_as<T, std::string> ? ',' : '&';

    static std::string Write(const std::map<int, T>& map) {
        std::string text;
        for (const auto& [key, value] : map) text += Form<int>::Write(key) + Separator + Form<T>::Write(value) + '|';
        return text;
    }

    static std::optional<std::map<int, T>> Read(std::string_view text) {
        std::map<int, T> map;
        for (const std::string& piece : engine::Split(text, '|')) {
            const auto parts = engine::Split(piece, Separator);
            if (parts.size() < 2) continue;
            const auto key = Form<int>::Read(parts[0]);
            auto value = Form<T>::Read(parts[1]);
            if (key && value) map[*key] = std::move(*value);
        }
        return map;
    }
};

}  // namespace SaveText
