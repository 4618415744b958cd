#pragma once

struct SDL_Window;
union SDL_Event;

/// The window may be destroyed from outside, and the display connection may be lost. The windowing library then waits
/// forever for news of a window that is gone, or ends the process on the spot with nothing saved. These make the first
/// a close and the second a quit, and end the process once the save is on the disk, with no call on the window between.
namespace engine::Window {

/// Nothing where the windowing system cannot tell, or the build has no watch for it.
void WatchForLoss(SDL_Window* window);
/// Once the window is closed as usual.
void StopWatching();
/// Whether the window was destroyed by someone else. From then on nothing may be drawn into it or shown.
bool IsLost();
/// Looks for the system's news that the window was destroyed.
void NoteEvent(const SDL_Event& event);
/// Waits for the preferences to reach the disk, and ends the process with that code.
[[noreturn]] void EndAfterLoss(int exitCode);

}  // namespace engine::Window
