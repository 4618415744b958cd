#pragma once

/// What `MainWindow` can be told.
namespace MainMessage {

inline constexpr int ShowHome = 0;
inline constexpr int ShowPlay = 1;
inline constexpr int ShowResult = 3;  ///< The bare page under the result screen.
inline constexpr int RefreshLevels = 13;
inline constexpr int RollBuff = 27;  ///< Decide anew whether a timed buff is on offer.

}  // namespace MainMessage

/// Which page `GameEndWindow` is to show.
namespace GameEndMessage {

inline constexpr int Success = 0;
inline constexpr int Fail = 1;

}  // namespace GameEndMessage
