/*
 * Runs one script against the game and turns an exception into a logged message and a failure
 * code. Once the session exists, `Engine::Quit` is called after a finished script and after a
 * `PlaytestError`, which then goes on to the outer handler.
 */
#include <cstdlib>
#include <iostream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "playtest/Session.h"
#include "playtest/TemporaryFolder.h"

using namespace engine;

namespace {

std::string ReadScript(const std::string& path) {
    if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    const auto script = ReadFile(path);
    if (!script) throw PlaytestError("cannot read the script " + path);
    return *script;
}

}  // namespace

int main(int argc, char** argv) try {
    Options options{.seed = 1};
    std::string clock = Session::DefaultClock;
    std::string scriptPath;
    const std::vector<Options::Extra> extras{{"--clock", "The local time at the start; default " + clock, clock},
                                             {"SCRIPT", "One command a line; - reads standard input", scriptPath}};
    if (const auto exitCode = options.Parse(argc, argv, "Plays Brak without a display, by a script.", extras))
        return *exitCode;

    static const TemporaryFolder scratch;  // Outlives the save's last write, which the program's end waits for.
    // Only a run without a data folder of its own uses the scratch one, so a folder that was asked
    // for is kept.
    if (options.dataDir.empty()) options.dataDir = scratch.Path();
    // Read before the session is made, so a missing script ends the program before the game
    // starts.
    const std::string script = ReadScript(scriptPath);
    Session session(options, clock);
    try {
        session.Run(script);
    } catch (const PlaytestError&) {
        Engine::Quit();  // As in the real game, whatever ends it.
        throw;
    }
    Engine::Quit();
} catch (const std::exception& error) {
    Log::Problem("{}", error.what());
    return EXIT_FAILURE;
}
