#include "engine/device/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace engine::Window {
namespace {

Display* display = nullptr;
XID watched = 0;
bool isLost = false;
XErrorHandler earlierHandler = nullptr;

/// Once the window is gone, every call that names it fails, and is ignored. Other errors go where they went before.
int OnError(Display* connection, XErrorEvent* error) {
    const bool isAboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (!isAboutWindow || error->resourceid != watched) return earlierHandler ? earlierHandler(connection, error) : 0;
    if (!isLost) Log::Info("the window was destroyed from outside");
    isLost = true;
    return 0;
}

/// It must not return, or the library ends the process itself.
int OnDisplayLost(Display*) {
    static bool isEnding = false;
    if (std::exchange(isEnding, true)) std::_Exit(EXIT_FAILURE);  // Lost again while the game quits.
    Log::Problem("the connection to the display was lost, so the game ends");
    Engine::Quit();
    std::exit(EXIT_FAILURE);
}

}  // namespace

void WatchForLoss(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    display = system.info.x11.display;
    watched = system.info.x11.window;
    isLost = false;
    if (const XErrorHandler earlier = XSetErrorHandler(OnError); earlier != OnError) earlierHandler = earlier;
    XSetIOErrorHandler(OnDisplayLost);
}

bool IsLost() { return isLost; }

void SettleLoss() {
    if (isLost) XSync(display, False);
}

}  // namespace engine::Window
