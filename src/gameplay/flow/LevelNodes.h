#pragma once

#include <array>
#include <string_view>

/// The names by which the game finds the parts of a zone or a bridge among its direct children.
namespace LevelNodes {

// Where a piece meets its neighbours.
inline constexpr std::string_view Start = "start";
inline constexpr std::string_view End = "end";

// Zones. The enemy nodes hold groups, and the groups hold spawn points.
inline constexpr std::string_view Enemies = "enemyNode";
inline constexpr std::string_view StaticEnemies = "staticEnemyNode";  ///< These have no birth animation.
inline constexpr std::array AllEnemies{Enemies, StaticEnemies};
inline constexpr std::string_view Decorations = "adornRoot";
inline constexpr std::string_view ExitBridge = "LevelBridge";  ///< Put there when the level is built.

// Bridges
inline constexpr std::string_view PassCheck = "gamePassCheck";
inline constexpr std::string_view PlayerStart = "playerPos";
inline constexpr std::string_view WinCamera = "winCamera";

}  // namespace LevelNodes
