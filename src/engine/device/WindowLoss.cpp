#include "engine/device/WindowLoss.h"

#include <SDL.h>

#include <cstdlib>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"

// Only where SDL speaks to an X server and the build has its headers; see docs/architecture.md.
#ifdef BRAK_WINDOW_WATCH
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine::Window {
namespace {

bool isLost = false;

/// `_Exit`: the library's and the driver's own clean-up at exit would call on the window or the display again.
[[noreturn]] void EndWithSave(int exitCode) {
    Preferences::Flush();
    std::_Exit(exitCode);
}

#ifdef BRAK_WINDOW_WATCH

XID watched = 0;
XErrorHandler earlierHandler = nullptr;
XIOErrorHandler earlierIoHandler = nullptr;

void SetLost() {
    if (!isLost) Log::Info("the window was destroyed from outside");
    isLost = true;
}

/// Once the window is gone, every call that names it fails, and is ignored. Other errors go where they went before.
int OnError(Display* connection, XErrorEvent* error) {
    const bool isAboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (!isAboutWindow || error->resourceid != watched) return earlierHandler ? earlierHandler(connection, error) : 0;
    SetLost();
    return 0;
}

/// It must not return, or the library ends the process itself. What was saved before is put on the disk first, since
/// a quit handler that calls on the display again comes back here.
int OnDisplayLost(Display*) {
    static bool isEnding = false;
    if (std::exchange(isEnding, true)) EndWithSave(EXIT_FAILURE);
    Log::Problem("the connection to the display was lost, so the game ends");
    Preferences::Flush();
    Engine::Quit();
    EndWithSave(EXIT_FAILURE);
}

#endif

}  // namespace

void WatchForLoss([[maybe_unused]] SDL_Window* window) {
    StopWatching();
#ifdef BRAK_WINDOW_WATCH
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    watched = system.info.x11.window;
    earlierHandler = XSetErrorHandler(OnError);
    earlierIoHandler = XSetIOErrorHandler(OnDisplayLost);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // For the news of the window's destruction.
#endif
}

void StopWatching() {
    isLost = false;
#ifdef BRAK_WINDOW_WATCH
    if (!watched) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    XSetErrorHandler(std::exchange(earlierHandler, nullptr));
    XSetIOErrorHandler(std::exchange(earlierIoHandler, nullptr));
    watched = 0;
#endif
}

bool IsLost() { return isLost; }

void NoteEvent([[maybe_unused]] const SDL_Event& event) {
#ifdef BRAK_WINDOW_WATCH
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& news = event.syswm.msg->msg.x11.event;
    if (news.type == DestroyNotify && news.xdestroywindow.window == watched) SetLost();
#endif
}

void EndAfterLoss(int exitCode) { EndWithSave(exitCode); }

}  // namespace engine::Window
