#pragma once

#include <string>

/// The one window and its OpenGL ES context. Its size is `Screen::WindowSize`.
namespace engine::Window {

enum class Mode { Visible, Offscreen };

/// Whether a visible window could be seen by anyone.
bool HasDisplay();

/// A visible window is shrunk to fit the desktop. Throws a `std::runtime_error` with one clear line when there is no
/// OpenGL ES 3.
void Open(const std::string& title, Mode mode);
bool IsOpen();
void Close();

/// Hands the system's events to the input, the screen and the engine's focus and pause.
/// False once the window has been closed or destroyed, or the program has been asked to end (SIGINT, SIGTERM).
[[nodiscard]] bool PumpEvents();
/// Shows what has been drawn. It may or may not wait for the display, so the caller paces the frames.
void Present();

/// Whether keys make text. A phone shows its keyboard meanwhile.
void SetTyping(bool isTyping);

}  // namespace engine::Window
