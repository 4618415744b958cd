#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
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

void Close() {
    Quit();
    Audio::Close();
    Window::Close();
}

}  // namespace

void RunInWindow(const std::string& title) {
    Window::Open(title, Window::Mode::Visible);
    Audio::OpenDevice();
    Haptics::OpenDevice();
    try {
        RunUntilClosed();
    } catch (...) {
        Close();  // The game still gets its chance to save.
        throw;
    }
    Close();
}

}  // namespace engine::Engine
