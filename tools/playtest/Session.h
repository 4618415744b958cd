#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/Options.h"
#include "playtest/Stage.h"

/// The real game without a display, on a virtual clock, run by a script. README.md lists the commands.
class Session {
public:
    static constexpr const char* DefaultClock = "2030-01-15T12:00:00";

    Stage stage;

    /// Starts the game and runs its first frame. `clock` is the local time to begin at: "2030-01-31T23:59:00".
    Session(const Options& options, const std::string& clock);

    /// Throws a `PlaytestError` with the line number and the reason at the first command that cannot be done.
    void Run(std::string_view script);
    /// One line of JSON.
    std::string State() const;

private:
    using Words = std::span<const std::string>;

    void RunCommand(const std::string& name, Words args);

    void Wait(Words args);
    void Down(Words args);
    void Move(Words args);
    void Up(Words args);
    void Tap(Words args);
    void Ads(Words args);
    void SkipClock(Words args);
    void Focus(Words args);
    void RunBot(Words args);
    void RunMonkey(Words args);
    void Shot(Words args);
    void PrintState(Words args);

    std::uint64_t monkeySeed;
};
