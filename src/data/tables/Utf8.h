#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

constexpr bool IsContinuation(int byte) { return byte >= 0x80 && byte <= 0xBF; }

/// `bytes` with U+FFFD in place of each sequence that is not valid.
std::string Repaired(std::string_view bytes);
/// The character whose code is `byte`.
std::string FromLatin1(int byte);

}  // namespace Utf8
