#pragma once

/// The rows of the `anything` table.
namespace ConfigID {

inline constexpr int MaxXifuCount = 2;           ///< The most enemies that suction holds at once.
inline constexpr int HitbackInvincibleTime = 3;  ///< Seconds.
inline constexpr int WeaponUnlockInterval = 4;   ///< Levels by which a refused weapon is put off.
inline constexpr int GoldLevelsBelowCap = 5;     ///< Zone names, for a player with few green coins.
inline constexpr int LevelMaxGreenCoin = 6;      ///< The cap that chooses between the two lists of gold levels.
inline constexpr int SpinCost = 7;               ///< Green coins.
inline constexpr int GoldLevelsAtCap = 8;
inline constexpr int SlotMaxGreenCoin = 9;  ///< Slot wins fill the purse only up to this.

}  // namespace ConfigID
