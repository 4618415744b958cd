#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a whole file; nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces a whole file, making its folder if need be. Not safe against a crash half-way: saves have their own way.
[[nodiscard]] bool WriteFile(const std::string& path, std::string_view bytes);

}  // namespace engine
