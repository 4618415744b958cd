#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/device/Window.h"
#include "engine/render/Renderer.h"

namespace engine::Engine {
namespace {

using Timer = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

void RunUntilClosed() {
    auto lastStart = Timer::now();
    auto due = lastStart;
    while (Window::PumpEvents()) {
        const auto start = Timer::now();
        // The window may be destroyed from outside in the middle of the frame.
        RunFrame(Seconds(start - std::exchange(lastStart, start)).count(), [] {
            if (Window::CanDraw()) Renderer::DrawFrame();
        });
        Window::Present();

        // The display may or may not hold frames back, so they are paced here. A late frame is not made up for.
        due = std::max(due + std::chrono::round<Timer::duration>(Seconds(1.0 / TargetFrameRate())), Timer::now());
        std::this_thread::sleep_until(due);
    }
}

/// `exitCode` is the process's, should it end here because the window was lost.
void Close(int exitCode) {
    Quit();
    Audio::Close();
    Window::Close(exitCode);
}

}  // namespace

void RunInWindow(const std::string& title) {
    Window::Open(title, Window::Mode::Visible);
    Audio::OpenDevice();
    Haptics::OpenDevice();
    try {
        RunUntilClosed();
    } catch (const std::exception& error) {
        // The game still gets its chance to save. After the window's loss that ends the process, before anyone else
        // could say what went wrong.
        if (!Window::CanDraw()) Log::Problem("{}", error.what());
        Close(EXIT_FAILURE);
        throw;
    } catch (...) {
        Close(EXIT_FAILURE);
        throw;
    }
    Close(EXIT_SUCCESS);
}

}  // namespace engine::Engine
