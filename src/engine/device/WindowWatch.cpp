#include "engine/device/WindowWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <thread>

#include "engine/core/Log.h"
#include "engine/device/Preferences.h"
#include "engine/device/QuitSignals.h"
#include "engine/device/WindowLoss.h"

// Only where SDL speaks to an X server and the build has its headers; see docs/architecture.md.
#ifdef BRAK_WINDOW_WATCH
#include <xcb/xcb.h>
#endif

namespace engine::WindowWatch {
namespace {

using Timer = std::chrono::steady_clock;

std::thread thread;
std::atomic<bool> isToStop = false;
int wake[2] = {-1, -1};

void Drain(int descriptor) {
    char bytes[64];
    while (read(descriptor, bytes, sizeof bytes) > 0) {}
}

/// Once the main thread is late to end the game. True when it is to have another while: the disk was still writing
/// what was handed over, and the main thread may well have been waiting for that.
bool EndUnlessBusy() {
    if (Window::IsPastQuit()) return false;
    const std::uint64_t stored = Preferences::Stored(), handed = Preferences::HandedOver();
    if (stored < handed && (Preferences::WaitFor(handed), Preferences::Stored() > stored)) return true;
    if (!Window::TakeOverEnding()) return false;
    Log::Problem("the game did not end by itself within {} s, so it ends with what it saved", GraceSeconds);
    Preferences::Flush();
    std::_Exit(EXIT_FAILURE);
}

#ifdef BRAK_WINDOW_WATCH

using Connection = xcb_connection_t*;

bool Exists(Connection connection, std::uint32_t window) {
    xcb_generic_error_t* error = nullptr;
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), &error);
    std::free(error);
    std::free(reply);
    return reply;
}

/// SDL waits for news of the window's mapping when it shows it, with no way out should the window be gone meanwhile.
/// This is that news, sent to the game's own connection; anywhere else the game ignores it.
void LetOut(Connection connection, const Target& target) {
    xcb_map_notify_event_t news = {};
    news.response_type = XCB_MAP_NOTIFY;
    news.event = target.window;
    news.window = target.window;
    char event[32] = {};  // Every event is sent as 32 bytes.
    std::memcpy(event, &news, sizeof news);
    xcb_send_event(connection, false, target.mailbox, XCB_EVENT_MASK_NO_EVENT, event);
    xcb_flush(connection);
}

/// A client that is cut off loses its windows with it, the unseen one too.
void NoteGone(Connection connection, const Target& target) {
    Window::NoteLoss(Exists(connection, target.mailbox) ? Window::Loss::Window : Window::Loss::Display);
}

Connection Connect(const Target& target) {
    if (!target.window) return nullptr;
    Connection connection = xcb_connect(target.display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // Should the window be gone already, this fails.
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    const auto asked = xcb_change_window_attributes_checked(connection, target.window, XCB_CW_EVENT_MASK, &events);
    if (xcb_generic_error_t* error = xcb_request_check(connection, asked)) {
        std::free(error);
        NoteGone(connection, target);
    }
    return connection;
}

void Read(Connection& connection, const Target& target) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const bool isGone = (event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
                            reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window == target.window;
        std::free(event);
        if (isGone) NoteGone(connection, target);
    }
    if (!xcb_connection_has_error(connection)) return;
    Window::NoteLoss(Window::Loss::Display);
    xcb_disconnect(std::exchange(connection, nullptr));
}

#else

using Connection = void*;
Connection Connect(const Target&) { return nullptr; }
void Read(Connection&, const Target&) {}
void LetOut(Connection, const Target&) {}

#endif

int DescriptorOf([[maybe_unused]] Connection connection) {
#ifdef BRAK_WINDOW_WATCH
    if (connection) return xcb_get_file_descriptor(connection);
#endif
    return -1;
}

void Run(const Target target) {
    Connection connection = Connect(target);
    enum class Ending { NotAsked, Due, LeftToMain } ending = Ending::NotAsked;
    Timer::time_point due;
    while (!isToStop) {
        pollfd news[] = {{wake[0], POLLIN, 0}, {QuitSignals::News(), POLLIN, 0}, {DescriptorOf(connection), POLLIN, 0}};
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(due - Timer::now()).count();
        poll(news, std::size(news), ending == Ending::Due ? std::max<int>(0, wait) : -1);
        for (const pollfd& pipe : std::span(news, 2))
            if (pipe.revents) Drain(pipe.fd);
        if (news[2].revents) Read(connection, target);

        if (ending == Ending::NotAsked && (Window::IsLost() || QuitSignals::IsAsked())) {
            if (connection) LetOut(connection, target);
            ending = Ending::Due;
            due = Timer::now() + std::chrono::seconds(GraceSeconds);
        }
        if (ending != Ending::Due || Timer::now() < due) continue;
        if (EndUnlessBusy())
            due = Timer::now() + std::chrono::seconds(GraceSeconds);
        else
            ending = Ending::LeftToMain;
    }
#ifdef BRAK_WINDOW_WATCH
    if (connection) xcb_disconnect(connection);
#endif
}

}  // namespace

void Start(const Target& target) {
    Stop();
    if (wake[0] < 0 && pipe2(wake, O_CLOEXEC | O_NONBLOCK) != 0) wake[0] = wake[1] = -1;
    isToStop = false;
    thread = std::thread(Run, target);
}

void Stop() {
    if (!thread.joinable()) return;
    isToStop = true;
    Wake();
    thread.join();
}

void Wake() {
    const char byte = 1;
    [[maybe_unused]] const auto written = write(wake[1], &byte, 1);
}

}  // namespace engine::WindowWatch
