#pragma once

struct SDL_Window;

/// The window may be destroyed from outside, and the display connection may be lost. The windowing system's answer to
/// either is to end the process on the spot, with nothing saved; these make the first a close, and the second a quit
/// that saves before the process ends.
namespace engine::Window {

/// Nothing where the windowing system cannot tell.
void WatchForLoss(SDL_Window* window);
/// Whether the window was destroyed by someone else.
bool IsLost();
/// Takes in the errors of the last calls on a lost window. Their report comes late, and could otherwise reach the
/// library's own handler when it lets go of the display.
void SettleLoss();

}  // namespace engine::Window
