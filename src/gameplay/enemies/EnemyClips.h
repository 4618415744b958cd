#pragma once

#include <string_view>

/// The clips that every enemy's figure has.
namespace EnemyClips {

inline constexpr std::string_view Stand = "init";
inline constexpr std::string_view Enter = "enter";  ///< Its birth.
inline constexpr std::string_view Walk = "walk";
inline constexpr std::string_view Down = "down";  ///< Knocked over, and up again.
inline constexpr std::string_view Struggle = "struggle";

}  // namespace EnemyClips
