#include "engine/device/WindowLoss.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "engine/device/WindowWatch.h"

// Only where SDL speaks to an X server and the build has its headers; see docs/architecture.md.
#ifdef BRAK_WINDOW_WATCH
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine::Window {
namespace {

std::atomic<Loss> loss = Loss::Nothing;
/// A `Stage`, or this once the watch ends the process itself.
constexpr int TakenOver = 3;
std::atomic<int> stage = 0;

/// `_Exit`: the library's and the driver's own clean-up at exit would call on the window or the display again.
[[noreturn]] void EndWithSave(int exitCode) {
    Preferences::Flush();
    std::_Exit(exitCode);
}

/// Where the main thread waits while the watch ends the process.
[[noreturn]] void Park() {
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
}

#ifdef BRAK_WINDOW_WATCH

Display* connection = nullptr;
XID watched = 0;
/// A window of the game's own connection, which nobody sees, for the watch to send news to.
XID mailbox = 0;
/// The first of GLX's own error codes; 0 while it is not known.
int glxErrors = 0;
XErrorHandler earlierHandler = nullptr;
XIOErrorHandler earlierIoHandler = nullptr;
bool isHearing = false;

bool IsAboutGlxDrawable(int code) {
    // Counted from the extension's first error: a drawable, the current window, the current drawable, a window.
    constexpr int Bad[] = {2, 5, 11, 12};
    return glxErrors && std::ranges::find(Bad, code - glxErrors) != std::end(Bad);
}

/// Every call that names a window or a drawable that is gone fails, and none of those may end the process: one about
/// the game's own window, or GLX's about its drawable, tells of the window's loss; one about another window (the window
/// manager's frame around it, say) comes as it goes. Once the window is lost the game is ending, and nothing more that
/// the display says may end it first.
int OnError(Display* display, XErrorEvent* error) {
    if (IsLost()) return 0;
    const bool isAboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
    const bool isAboutDrawable = IsAboutGlxDrawable(error->error_code);
    if (!isAboutWindow && !isAboutDrawable) return earlierHandler ? earlierHandler(display, error) : 0;
    if (isAboutDrawable || !watched || error->resourceid == watched) NoteLoss(Loss::Window);
    return 0;
}

/// It must not return, or the library ends the process itself.
int OnDisplayLost(Display*) {
    NoteLoss(Loss::Display);
    if (stage == TakenOver) Park();
    // A quit that calls on the display again comes back here, and what it handed over is all there is.
    if (stage != static_cast<int>(Stage::Playing)) EndWithSave(EXIT_FAILURE);
    EnterStage(Stage::Quitting);
    try {
        Quit();
    } catch (const std::exception& error) {
        Log::Problem("{}", error.what());
    } catch (...) {
        Log::Problem("the quit failed");
    }
    EnterStage(Stage::Closing);
    EndWithSave(EXIT_FAILURE);
}

#endif

}  // namespace

void HearErrors() {
#ifdef BRAK_WINDOW_WATCH
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isHearing || !driver || std::string_view(driver) != "x11") return;
    earlierHandler = XSetErrorHandler(OnError);
    earlierIoHandler = XSetIOErrorHandler(OnDisplayLost);
    isHearing = true;
#endif
}

void StopHearingErrors() {
#ifdef BRAK_WINDOW_WATCH
    if (!std::exchange(isHearing, false)) return;
    XSetErrorHandler(std::exchange(earlierHandler, nullptr));
    XSetIOErrorHandler(std::exchange(earlierIoHandler, nullptr));
#endif
}

void CheckForLoss([[maybe_unused]] SDL_Window* window) {
#ifdef BRAK_WINDOW_WATCH
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!isHearing || !window || IsLost() || !SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11)
        return;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(system.info.x11.display, system.info.x11.window, &attributes)) NoteLoss(Loss::Window);
#endif
}

void WatchForLoss([[maybe_unused]] SDL_Window* window) {
    StopWatching();
    WindowWatch::Target target;
#ifdef BRAK_WINDOW_WATCH
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (isHearing && window && !IsLost() && SDL_GetWindowWMInfo(window, &system) && system.subsystem == SDL_SYSWM_X11) {
        connection = system.info.x11.display;
        watched = system.info.x11.window;
        int opcode = 0, firstEvent = 0;
        if (!XQueryExtension(connection, "GLX", &opcode, &firstEvent, &glxErrors)) glxErrors = 0;
        mailbox = XCreateWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, CopyFromParent, InputOnly,
                                CopyFromParent, 0, nullptr);
        XSync(connection, False);                    // So that the watch's own connection finds it there.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);  // For the news of the window's destruction.
        target = {DisplayString(connection), static_cast<std::uint32_t>(watched), static_cast<std::uint32_t>(mailbox)};
    }
#endif
    WindowWatch::Start(target);
}

void StopWatching() {
    WindowWatch::Stop();
#ifdef BRAK_WINDOW_WATCH
    if (!watched) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    XDestroyWindow(connection, std::exchange(mailbox, 0));
    watched = 0;
    connection = nullptr;
#endif
}

bool IsLost() { return loss != Loss::Nothing; }
bool IsDisplayLost() { return loss == Loss::Display; }

void NoteLoss(Loss what) {
    Loss before = loss;
    while (before < what && !loss.compare_exchange_weak(before, what)) {}
    if (before >= what) return;
    if (what == Loss::Window) Log::Info("the window was destroyed from outside");
    if (what == Loss::Display) Log::Problem("the connection to the display was lost, so the game ends");
    WindowWatch::Wake();
}

void NoteEvent([[maybe_unused]] const SDL_Event& event) {
#ifdef BRAK_WINDOW_WATCH
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& news = event.syswm.msg->msg.x11.event;
    if (news.type == DestroyNotify && news.xdestroywindow.window == watched) NoteLoss(Loss::Window);
#endif
}

void EnterStage(Stage next) {
    int now = stage;
    while (now < static_cast<int>(next) && !stage.compare_exchange_weak(now, static_cast<int>(next))) {}
    if (now == TakenOver) Park();
}

bool IsPastQuit() { return stage >= static_cast<int>(Stage::Closing); }

bool TakeOverEnding() {
    int now = stage;
    while (now < static_cast<int>(Stage::Closing) && !stage.compare_exchange_weak(now, TakenOver)) {}
    return now < static_cast<int>(Stage::Closing);
}

void Quit() {
    if (IsDisplayLost()) {
        Engine::SetFocus(false);
        Preferences::Flush();
    }
    Engine::Quit();
}

void EndAfterLoss(int exitCode) { EndWithSave(IsDisplayLost() ? EXIT_FAILURE : exitCode); }

}  // namespace engine::Window
