#pragma once

namespace AdsIDs {

inline constexpr const char* BannerID = "8678";                  ///< The placement of the bottom banner.
inline constexpr const char* slotButtonType = "slotButtonType";  ///< A preference key.

}  // namespace AdsIDs

/// The rows of the `ad` table.
namespace AdRow {

// Rewarded videos
inline constexpr int Offer = 1;  ///< The timed buff and the new weapon.
inline constexpr int Continue = 2;
inline constexpr int ShopUnlock = 8;
inline constexpr int FreeSpins = 9;
inline constexpr int WheelAgain = 10;
inline constexpr int OpenWheel = 11;

// Interstitials
inline constexpr int NextLevel = 4;
inline constexpr int Restart = 5;
inline constexpr int CloseShop = 6;

}  // namespace AdRow
