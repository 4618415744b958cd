#include "engine/device/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <malloc.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/device/QuitSignals.h"
#include "engine/device/WindowEvents.h"
#include "engine/device/WindowLoss.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"

namespace engine::Window {
namespace {

/// Of the desktop's height; the rest is left to the title bar.
constexpr float LargestShare = 0.94f;
constexpr int SmoothSamples = 4;

SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;

bool StartVideo() { return SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; }

glm::ivec2 FittedToDesktop(Vec2 size) {
    SDL_Rect desktop;
    if (!HasDisplay() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
    return glm::round(size * std::min({1.0f, desktop.w / size.x, desktop.h * LargestShare / size.y}));
}

void Destroy() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    context = nullptr;
    window = nullptr;
}

/// It stays hidden until it is known to be the one to keep.
bool Create(const std::string& title, glm::ivec2 size, int samples) {
    Destroy();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window && !IsLost()) context = SDL_GL_CreateContext(window);
    return context && !IsLost();
}

bool IsDrawnInSoftware() {
    constexpr unsigned RendererName = 0x1F01;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* text = getString ? getString(RendererName) : nullptr;
    const std::string_view name = text ? text : "";
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

/// A software renderer allocates and frees megabytes in every frame. Handing those back to the system and faulting them
/// in again takes longer than the drawing itself.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
#endif
}

/// Mesa leaks a little from a driver that it unloads, where no suppression can name it.
void KeepDriverLoadedForLeakCheck() {
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> libraries;
    const auto list = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(list, &libraries);
    for (const std::string& library : libraries)
        if (library.ends_with("_dri.so")) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

void SetIcon() {
    constexpr int Side = 128;
    Image icon = Image::FromSvg(Resources::Read("icon.svg").value_or(""), Side, Side);
    if (icon.pixels.empty()) return;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), Side, Side, 32, Side * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

/// A window lost while it was being made is no failure to open: the game ends as after any loss.
void FailToOpen() {
    CheckForLoss(window);
    if (IsLost()) return WatchForLoss(nullptr);
    const std::string why = SDL_GetError();
    Destroy();
    throw std::runtime_error("cannot open a window with OpenGL ES 3: " + why);
}

/// SDL shows a message box from a process of its own, and waits for that to end, so a quit signal would reach only the
/// one that waits. While this lasts, one ends the box, and the wait with it; where the box is shown by the process
/// itself, it ends the process. The signals are kept from the waiting thread, on which their handler may not run
/// until the wait is over (under the thread sanitizer, for one).
class BoxEndsOnQuit {
public:
    BoxEndsOnQuit() : shower(gettid()) {
        QuitSignals::Catch();
        if (pipe2(shown, O_CLOEXEC) != 0) return;
        listener = std::thread([this] { Listen(); });
        QuitSignals::KeepFromThisThread(true);
    }
    BoxEndsOnQuit(const BoxEndsOnQuit&) = delete;
    BoxEndsOnQuit& operator=(const BoxEndsOnQuit&) = delete;
    ~BoxEndsOnQuit() {
        if (!listener.joinable()) return;
        QuitSignals::KeepFromThisThread(false);
        close(shown[1]);
        listener.join();
        close(shown[0]);
    }

private:
    void Listen() const {
        pollfd news[] = {{QuitSignals::News(), POLLIN, 0}, {shown[0], POLLIN, 0}};
        while (poll(news, std::size(news), -1) < 0 && errno == EINTR) {}
        if (!(news[0].revents & POLLIN)) return;
        bool isBoxEnded = false;
        std::ifstream children("/proc/self/task/" + std::to_string(shower) + "/children");
        for (pid_t child; children >> child;) isBoxEnded = kill(child, SIGKILL) == 0 || isBoxEnded;
        if (!isBoxEnded) std::_Exit(EXIT_FAILURE);
    }

    const pid_t shower;  ///< The thread that shows the box.
    int shown[2] = {-1, -1};
    std::thread listener;
};

}  // namespace

bool HasDisplay() {
    // Without any of these SDL would try Wayland all the same, which complains on the terminal.
    const bool isNamed = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!isNamed || !StartVideo()) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

void Open(const std::string& title, Mode mode) {
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody pumps its events, so a signal would go unheard.
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!StartVideo()) return FailToOpen();
    if (mode == Mode::Visible) {
        QuitSignals::Catch();
        HearErrors();
    }

    const glm::ivec2 size = FittedToDesktop(Screen::WindowSize());
    if (!Create(title, size, 0)) return FailToOpen();
    KeepDriverLoadedForLeakCheck();
    if (IsDrawnInSoftware())
        KeepFreedMemory();
    else if (!Create(title, size, SmoothSamples) && !Create(title, size, 0))
        return FailToOpen();

    Screen::SetWindowSize(size.x, size.y);
    if (mode == Mode::Offscreen) return;
    WatchForLoss(window);
    if (IsLost()) return;
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    SetIcon();
    // Should the window go before it is shown, SDL waits for news of it that never comes; the watch sends that news.
    if (!IsLost()) SDL_ShowWindow(window);
}

bool IsOpen() { return context; }

void Close(int exitCodeAfterLoss) {
    StopWatching();  // First, or the window's own end would be taken for a loss.
    if (IsLost()) EndAfterLoss(exitCodeAfterLoss);
    Destroy();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool PumpEvents() {
    bool isToGoOn = true;
    for (SDL_Event event; !IsLost() && SDL_PollEvent(&event);) {
        isToGoOn = isToGoOn && event.type != SDL_QUIT;
        NoteEvent(event);
        Deliver(event);
    }
    return isToGoOn && !IsLost() && !QuitSignals::IsAsked();
}

void Present() {
    if (CanDraw()) SDL_GL_SwapWindow(window);
}

bool CanDraw() { return !IsLost(); }

void SetTyping(bool isTyping) {
    if (!IsOpen() || IsLost() || isTyping == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (isTyping)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void ShowProblem(const std::string& title, const std::string& message) {
    if (!HasDisplay()) return;
    StopHearingErrors();
    const BoxEndsOnQuit ending;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace engine::Window

#ifdef __SANITIZE_ADDRESS__
// g++ 12's leak checker guesses where the driver's thread-local storage lies, and now and then crashes on its guess.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
// Under X11, SDL leaves a buffer of the session bus behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
