#pragma once

#include "engine/core/Text.h"

namespace StringExtension {

/// For keys that match without regard to case. Only A to Z change.
inline std::string toLower(std::string_view str) { return engine::LowerCase(str); }

}  // namespace StringExtension
