#pragma once

#include <optional>

#include "engine/core/Json.h"
#include "framework/core/EventID.h"
#include "playtest/Session.h"
#include "support/EngineTest.h"
#include "support/Program.h"

/// The whole game, played in this process by `playtest` commands, with its save in `folder`.
/// Change `options` and `clock`, or write a save, before the first `Play`: that starts the game.
class GameTest : public EngineTest {
protected:
    Options options{.dataDir = folder, .seed = 1};
    std::string clock = Session::DefaultClock;

    /// Commands, one a line. A command that cannot be done throws, which fails the test.
    void Play(std::string_view script) { Game().Run(script); }
    /// What `state` would print: `State()["gold"].Int()`.
    engine::Json State();
    bool IsShown(const std::string& window);

    /// Lets the bot play until `isDone` holds; false when it still does not after `seconds`.
    bool BotUntil(const std::function<bool()>& isDone, double seconds);
    /// Lets time pass until `isDone` holds; false when it still does not after `seconds`.
    bool WaitUntil(const std::function<bool()>& isDone, double seconds);

    /// Runs the real `playtest` on the same save, as an earlier run of the program, and gives its last `state`.
    engine::Json PlayEarlierRun(const std::string& script);
    /// The same, but the program is ended by SIGKILL once the last save that the script handed over is on the disk.
    /// The script prints no `state` of its own.
    engine::Json PlayEarlierRunAndKill(const std::string& script) { return PlayAndKill(script, false); }
    /// The same on a disk that is full until the store of that last save has failed, and that then has room again.
    engine::Json PlayEarlierRunAndKillOnAFullDisk(const std::string& script) { return PlayAndKill(script, true); }
    /// Writes a save that holds just these values, by their keys in `EventID`, and these texts by their own keys.
    void WriteSave(const std::map<int, int>& values, const std::map<std::string, std::string>& texts = {});
    void StartAtLevel(int level) { WriteSave({{EventID::DataCurLevel, level}}); }

    Session& Game();

private:
    std::string PlaytestCommand() const;
    engine::Json PlayAndKill(const std::string& script, bool isDiskFull);

    std::optional<Session> session;
};
