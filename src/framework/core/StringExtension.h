#pragma once

#include "engine/core/Text.h"

namespace StringExtension {

/// The key of a pool, a UI package or a bundle name. A text with none of A to Z stays as it is, whatever other capitals
/// it holds; any other is lowered throughout, "ÄB" to "äb". So "Äb" and "äb" are two keys: resource paths match by
/// `engine::FoldCase`, which has no such gap.
inline std::string toLower(std::string_view str) {
    const bool hasLatinCapital = str.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string_view::npos;
    return hasLatinCapital ? engine::UnicodeLowerCase(str) : std::string(str);
}

/// A flag as the log spells it.
constexpr std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace StringExtension
