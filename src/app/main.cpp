/*
 * Runs the game from the command line to the exit code: options, data folder, `StartGame`, then
 * the window. It ends with the option parser's code, `NoDisplay`, or `EXIT_FAILURE` after an
 * exception.
 */
#include <cstdlib>

#include "app/StartGame.h"
#include "app/StartProblem.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Window.h"

using namespace engine;

namespace {

/// The exit code by which ./play knows to show the game in pictures instead.
constexpr int NoDisplay = 3;

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/brak.
std::string DefaultDataDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/brak";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/brak";
    throw std::runtime_error("there is no home folder to save in; name one with --data-dir");
}

}  // namespace

// The outer handler takes what the inner one cannot: exceptions from option parsing, and from the
// inner handler itself while it shows the problem.
int main(int argc, char** argv) try {
    Options options;
    if (const auto exitCode = options.Parse(argc, argv, "Brak: drag to steer, lift to fire, shove them all off."))
        return *exitCode;
    try {
        if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
        StartGame(options);
        // Asked only after `StartGame`, so a failed start is reported as such even without a
        // display.
        if (!Window::HasDisplay()) {
            Log::Problem("there is no display to open a window on");
            return NoDisplay;
        }
        Engine::OpenWindow("Brak");
        Engine::RunInWindow();
    } catch (const std::exception& error) {
        Log::Problem("{}", error.what());
        // Started from the desktop, the game has no terminal to say it on.
        if (!Engine::IsUnderWay()) Window::ShowProblem("Brak", StartProblem(error, options.dataDir));
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    Log::Problem("{}", error.what());
    return EXIT_FAILURE;
}
