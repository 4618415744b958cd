#pragma once

#include <string>

#include "engine/core/Delegate.h"

/// The frame loop, and the application's life around it.
namespace engine::Engine {

/// Mounts the built-in resources and registers the engine's own components. Needs no display.
void Start(const std::string& resourceFolder);

/// Runs one frame that took `seconds` of real time. `draw` is called where the frame's picture is due.
void RunFrame(double seconds, const Action& draw = {});

/// Opens the window and the sound device. Throws a `std::runtime_error` with one clear line when there is no window
/// with OpenGL ES 3 to be had.
void OpenWindow(const std::string& title);
/// Runs frames in real time in that window until the application is asked to end, and quits.
void RunInWindow();
/// Whether the first frame in the window has run to its end. The game starts up in that frame, so a failure before
/// then is one of the start.
bool IsUnderWay();

/// Tells the game. Without focus the game stands still.
void SetFocus(bool hasFocus);
/// Tells the game that the system has put the application aside, or brought it back.
void SetPaused(bool isPaused);
/// Tells the game that the application ends.
void Quit();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace engine::Engine
