#pragma once

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/Text.h"

// The one rule for level numbers, wherever they come from: the save document, the developer panel, a passed level.

constexpr int FirstLevel = 1;

/// Beyond anyone's play, and far enough from the end of `int` for any sum of levels. A level read from the save is
/// held below it, so that passing levels still counts on.
constexpr int HighestLevel = 1'000'000'000;

/// The level that a level number plays: a negative one plays the first level, and any other, 0 among them, itself.
constexpr int PlayableLevel(int level) { return level < 0 ? FirstLevel : level; }

/// The level that a weapon can be put off to, held below `HighestLevel`: none for 0 or less, which puts nothing off.
constexpr std::optional<int> PostponedLevel(int level) {
    return level > 0 ? std::optional(std::min(level, HighestLevel)) : std::nullopt;
}

/// A level number as the save writes it, in decimal, held within `HighestLevel` either way however many digits it has.
/// None for a text that is no whole number.
inline std::optional<int> ParseLevel(std::string_view text) {
    text = engine::Trimmed(text);
    long long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (end != text.data() + text.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return {};
    if (error != std::errc()) number = text.starts_with('-') ? -HighestLevel : HighestLevel;
    return static_cast<int>(std::clamp<long long>(number, -HighestLevel, HighestLevel));
}
