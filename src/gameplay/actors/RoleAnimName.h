#pragma once

#include <string_view>

/// The names of a character's clips. The player's are followed by the suffix of its weapon.
namespace RoleAnimName {

inline constexpr std::string_view idle = "idle";
inline constexpr std::string_view walk = "walk";
inline constexpr std::string_view hitback = "hitback";
inline constexpr std::string_view skill = "skill";

}  // namespace RoleAnimName
