#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

/// Every touch is `Began` for exactly one frame, and `Ended` or `Cancelled` in a later one.
enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger in this frame.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{};
    Vec2 delta{};  ///< Since the last frame.

    bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Cancelled; }
};

/// A key by its place on the keyboard: its USB usage number. Only a few have names here.
enum class Key : std::uint8_t { A = 4, Z = 29, Enter = 40, Escape = 41, Space = 44 };
inline constexpr int KeyCount = 256;

/// Fingers, mouse and keys as they stand in this frame. Positions are screen pixels from the bottom left, y up.
/// The left mouse button is a finger, and the oldest finger reads as the left mouse button.
namespace Input {

inline constexpr int MouseButtonCount = 3;  ///< Left, right, middle.

/// Oldest first. Includes those that end in this frame.
std::span<const Touch> Touches();

Vec2 MousePosition();
/// How far the mouse has moved in this frame.
Vec2 MouseDelta();
bool IsMouseHeld(int button);
bool WasMousePressed(int button);
bool WasMouseReleased(int button);

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);

inline constexpr char Backspace = '\b';
/// What was typed in this frame, as UTF-8 and `Backspace`s.
std::string_view TypedText();

// The device's side. What is fed shows from the next frame on, in order, and no press is too short to be seen.
void FeedFingerDown(int finger, Vec2 position);
void FeedFingerMove(int finger, Vec2 position);
void FeedFingerUp(int finger);
void FeedMouseMove(Vec2 position);
void FeedMouseButton(int button, bool isDown);
void FeedKey(Key key, bool isDown);
void FeedText(std::string_view text);

// The frame loop's side.
void BeginFrame();
/// Cancels every touch, releases every button and key, and forgets what has been fed.
void CancelAll();

}  // namespace Input
}  // namespace engine
