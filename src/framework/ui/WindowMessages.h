#pragma once

/// What `MainWindow` can be told.
namespace MainMessage {

inline constexpr int ShowHome = 0;
inline constexpr int ShowPlay = 1;
inline constexpr int ShowResult = 3;  ///< The bare page under the result screen.
inline constexpr int Combo = 10;      ///< Payload: the count, an `int`.
inline constexpr int Gold = 12;       ///< Payload: the total, an `int`.
inline constexpr int RefreshLevels = 13;
inline constexpr int ShowJoystick = 14;  ///< Payload: 1 to show it, any other `int` to hide it.
inline constexpr int PopGold = 23;
inline constexpr int GreenCoin = 24;  ///< Payload: the total, an `int`.
inline constexpr int PlayStarted = 25;
inline constexpr int RollBuff = 27;  ///< Decide anew whether a timed buff is on offer.

}  // namespace MainMessage

/// What `GameEndWindow` is to show.
namespace GameEndMessage {

inline constexpr int Success = 0;
inline constexpr int Fail = 1;
inline constexpr int RefreshGold = 10;

}  // namespace GameEndMessage

/// What has changed, for `SlotWindow`.
namespace SlotMessage {

inline constexpr int GreenCoin = 1;
inline constexpr int FreeSpins = 2;

}  // namespace SlotMessage

/// What `OverWindow` is to fly to its counter.
namespace OverMessage {

inline constexpr int FlyGold = 1;  ///< Payload: where from, a `Vec2`.
inline constexpr int FlyProp = 2;  ///< Payload: a `PropInfo`.
inline constexpr int FlyMultGold = 3;
inline constexpr int FlyMultProp = 4;

}  // namespace OverMessage

/// What `CommonWindow` is to show.
namespace CommonMessage {

inline constexpr int Tip = 1;            ///< Payload: the text, a `std::string`.
inline constexpr int ScreenEffect = 20;  ///< Payload: a `PosInfo`.

}  // namespace CommonMessage

/// How `FruitWindow` is to draw. Payload: a weapon's id.
namespace FruitMessage {

inline constexpr int Force = 1;
inline constexpr int Exclude = 2;

}  // namespace FruitMessage
