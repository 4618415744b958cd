#include <chrono>
#include <cstdlib>
#include <exception>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/device/Window.h"
#include "engine/device/WindowLoss.h"
#include "engine/render/Renderer.h"

namespace engine::Engine {
namespace {

using Timer = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

bool isUnderWay = false;

void RunUntilClosed() {
    auto lastStart = Timer::now();
    auto due = lastStart;
    while (Window::PumpEvents()) {
        const auto start = Timer::now();
        // The window may be destroyed from outside in the middle of the frame.
        RunFrame(Seconds(start - std::exchange(lastStart, start)).count(), [] {
            if (Window::CanDraw()) Renderer::DrawFrame();
        });
        isUnderWay = true;
        Window::Present();

        // The display may or may not hold frames back, so they are paced here. A late frame is not made up for.
        due = std::max(due + std::chrono::round<Timer::duration>(Seconds(1.0 / TargetFrameRate())), Timer::now());
        std::this_thread::sleep_until(due);
    }
}

/// Tells what went wrong, where the process ends before anyone else could.
void TellAfterLoss(const std::exception_ptr& failure) {
    if (!failure || !Window::IsLost()) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        Log::Problem("{}", error.what());
    } catch (...) {
        Log::Problem("the game failed in an unknown way");
    }
}

/// The game's quit, and then the end of the window, whatever the quit throws. After the window's loss that ends the
/// process, with `exitCode` or, should anything have failed, with a failure.
void Close(int exitCode, std::exception_ptr failure = {}) {
    Window::EnterStage(Window::Stage::Quitting);
    try {
        Window::Quit();
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    Window::EnterStage(Window::Stage::Closing);
    Audio::Close();
    TellAfterLoss(failure);
    Window::Close(failure ? EXIT_FAILURE : exitCode);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

void OpenWindow(const std::string& title) {
    Window::Open(title, Window::Mode::Visible);
    Audio::OpenDevice();
    if (!Window::IsLost()) Haptics::OpenDevice();
}

bool IsUnderWay() { return isUnderWay; }

void RunInWindow() {
    try {
        RunUntilClosed();
    } catch (...) {
        // The game still gets its chance to save.
        Close(EXIT_FAILURE, std::current_exception());
    }
    Close(EXIT_SUCCESS);
}

}  // namespace engine::Engine
