#pragma once

#include "engine/core/Text.h"

namespace StringExtension {

/// For keys that match without regard to case, folded as bundle files and resource paths are.
inline std::string toLower(std::string_view str) { return engine::FoldCase(str); }

/// A flag as the log spells it.
constexpr std::string_view Spelled(bool flag) { return flag ? "True" : "False"; }

}  // namespace StringExtension
