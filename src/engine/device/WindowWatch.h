#pragma once

#include <cstdint>
#include <string>

/// A thread that hears the quit signals and, under X11, the destruction of the window and the loss of its display, on
/// a display connection of its own: the main thread may be waiting inside the windowing library for news that will
/// never come, where no loop of the game's reads a flag. The watch lets it out of a wait for news of the window, and
/// gives it a few seconds to end the game. Should it still not have come past the quit by then, the watch puts on the
/// disk what was handed over and ends the process itself. A store that is being written meanwhile does not count
/// against those seconds.
namespace engine::WindowWatch {

/// The X11 window to watch, with an unseen window of the same connection for news; all 0 for the signals alone.
struct Target {
    std::string display;
    std::uint32_t window = 0;
    std::uint32_t mailbox = 0;
};

/// How long the main thread has to end the game by itself.
constexpr int GraceSeconds = 3;

void Start(const Target& target);
/// Returns at once where it was never started.
void Stop();
/// Tells the watch to look again at whether the window is lost.
void Wake();

}  // namespace engine::WindowWatch
