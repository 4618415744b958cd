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
/// After a window was destroyed from outside, this waits for the preferences to reach the disk and ends the process
/// instead, with `exitCodeAfterLoss`: the windowing library would wait forever for news of the window.
void Close(int exitCodeAfterLoss);

/// Hands the system's events to the input, the screen and the engine's focus and pause.
/// False once the window has been closed or destroyed, or the program has been asked to end (SIGINT, SIGTERM, SIGHUP).
[[nodiscard]] bool PumpEvents();
/// Shows what has been drawn. It may or may not wait for the display, so the caller paces the frames.
void Present();

/// False once the window has been destroyed from outside: nothing may be drawn into it any more.
bool CanDraw();

/// Whether keys make text. A phone shows its keyboard meanwhile.
void SetTyping(bool isTyping);

/// A message box with an OK button, where there is a display to show it on; nothing elsewhere. Needs no open window,
/// and returns once it is dismissed, or once SIGINT, SIGTERM or SIGHUP has ended it.
void ShowProblem(const std::string& title, const std::string& message);

}  // namespace engine::Window
