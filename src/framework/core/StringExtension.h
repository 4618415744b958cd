#pragma once

#include "engine/core/Text.h"

namespace StringExtension {

/// For keys that match without regard to case. Only A to Z change.
inline std::string toLower(std::string_view str) { return engine::LowerCase(str); }

/// A flag as the log spells it.
constexpr std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace StringExtension
