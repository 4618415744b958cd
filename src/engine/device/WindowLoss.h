#pragma once

struct SDL_Window;
union SDL_Event;

/// The window may be destroyed from outside, and the display connection may be lost. The windowing library then waits
/// forever for news of a window that is gone, or ends the process on the spot with nothing saved. These make the first
/// a close and the second a quit, and end the process once the save is on the disk, with no call on the window between.
namespace engine::Window {

enum class Loss { Nothing, Window, Display };

/// From the start of the opening: errors about a window or a drawable never end the process from here on.
void HearErrors();
/// Back to the library's own answers, for what comes after the window: a message box, say, which SDL shows from a
/// process of its own that must not end as this one would.
void StopHearingErrors();
/// Asks the display whether the window is still there, and notes its loss when it is not: the windowing library may
/// have heard the news itself, and said only that it failed.
void CheckForLoss(SDL_Window* window);
/// Starts the watch (`WindowWatch`) on the window, or, where the windowing system cannot tell or the build has no
/// watch for it, on the quit signals alone. `window` may be null when it was lost while it was being made.
void WatchForLoss(SDL_Window* window);
/// Once the window is closed as usual.
void StopWatching();
/// Whether the window was destroyed by someone else, or its display lost. From then on nothing may be drawn into it or
/// shown, and no call may be made on the windowing library. Safe from any thread.
bool IsLost();
bool IsDisplayLost();
/// Notes the loss, and tells the log. Safe from any thread.
void NoteLoss(Loss loss);
/// Looks for the system's news that the window was destroyed.
void NoteEvent(const SDL_Event& event);

/// How far the main thread has come in ending the game. The watch may end the process itself while the main thread has
/// not come past the quit, but once it has, the rest is the main thread's.
enum class Stage { Playing, Quitting, Closing };
/// Moves on to `stage`. Should the watch have taken the end over, this never returns: the watch ends the process.
void EnterStage(Stage stage);
/// For the watch: whether the main thread has come past the quit, and the rest is its own.
bool IsPastQuit();
/// For the watch: takes the end over from the main thread, unless the main thread has come past the quit.
bool TakeOverEnding();

/// The application's quit. After a lost display the game is first told that the window lost the focus, so that its
/// own save is written and put on the disk before anything in the quit can call on the display and end there.
void Quit();
/// Waits for the preferences to reach the disk, and ends the process with that code, or with a failure after a lost
/// display.
[[noreturn]] void EndAfterLoss(int exitCode);

}  // namespace engine::Window
