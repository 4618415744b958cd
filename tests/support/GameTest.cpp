/*
 * Plays the game in two ways: in a session within the test's process, and in a separate playtest
 * program for runs that come before it. The program gets the test's folder, seed, clock and
 * overrides, so its save is left where the test can go on from it. The session is made at the
 * first call that needs it, so earlier runs and written saves belong before that.
 */
#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "data/player/GameData.h"
#include "data/player/SaveDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/device/Preferences.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"

using namespace engine;

// The options and the clock are handed over at the first call, so a test sets them before it.
Session& GameTest::Game() { return session ? *session : session.emplace(options, clock); }

Json GameTest::State() { return Json::Parse(Game().State(), "state"); }

bool GameTest::IsShown(const std::string& window) {
    Game();
    return std::ranges::count(Screens::ShownWindows(), window) > 0;
}

bool GameTest::BotUntil(const std::function<bool()>& isDone, double seconds) {
    Bot bot(Game().stage);
    for (const double end = Clock::RealTime() + seconds; !isDone() && Clock::RealTime() < end;) bot.Step();
    // Taken before the finger is lifted, because that touch can itself change what the condition
    // looks at.
    const bool result = isDone();
    if (Game().stage.IsFingerDown()) Play("up");
    return result;
}

bool GameTest::WaitUntil(const std::function<bool()>& isDone, double seconds) {
    Stage& stage = Game().stage;
    for (const double end = Clock::RealTime() + seconds; !isDone() && Clock::RealTime() < end;) stage.RunFrames(1);
    return isDone();
}

std::string GameTest::PlaytestCommand() const {
    // The seed must be set, as it is read without a check. Each override stands in single quotes
    // for the shell and so must not contain one.
    std::string command =
        fmt::format("{} --data-dir {} --seed {} --clock {}", ProgramPath("playtest"), folder, *options.seed, clock);
    for (const std::string& assignment : options.overrides) command += " --set '" + assignment + "'";
    return command;
}

Json GameTest::PlayEarlierRun(const std::string& script) {
    // The added command makes the state the last line of the output, which is the line parsed
    // below.
    const ProgramResult result = RunCommand(PlaytestCommand() + " -", folder, script + "\nstate");
    if (result.exitCode != 0) throw PlaytestError("the earlier run failed: " + result.err);
    return Json::Parse(Split(Trimmed(result.out), '\n').back(), "state");
}

Json GameTest::PlayAndKill(const std::string& script, bool isDiskFull) {
    const std::string scriptFile = folder + "/killed.txt", out = folder + "/killed.out", pipe = folder + "/killed.pipe";
    // The slow disk, which is full while the marker is there.
    const std::string fullDisk = folder + "/full";
    // The variables apply to the game's process alone. Options already set for the address
    // sanitizer are kept, and its check of the link order is turned off because a preloaded
    // library comes before its runtime.
    const std::string disk =
        isDiskFull
            ? fmt::format(
                  "ASAN_OPTIONS=${{ASAN_OPTIONS:+$ASAN_OPTIONS:}}verify_asan_link_order=0 "
                  "LD_PRELOAD={} FULL_DISK_WHILE={} ",
                  (std::filesystem::path(ProgramPath("playtest")).parent_path().parent_path() / "lib" / "slow_sync.so")
                      .string(),
                  fullDisk)
            : "";
    // The marker has to exist before the program starts, so that its first store already finds the
    // disk full.
    if (isDiskFull && !WriteFile(fullDisk, "")) throw PlaytestError("cannot write " + fullDisk);
    // A frame more, in which the game hands over what the script's last command changed between runs. Then it prints
    // its state, and the kill waits for the store of the last save handed over before that; a full disk gets room
    // once that store has failed. Everything is read from the program's own output as it comes, its log among it, so
    // nothing here waits on the clock.
    const std::string ending = "\nwait 0.02\nstate\nwait 1000000";
    // The script's last wait keeps the program alive until it is killed; a program that ended by
    // itself would fail the test for 137 below.
    if (!WriteFile(scriptFile, script + ending)) throw PlaytestError("cannot write " + scriptFile);
    // The shell follows the log through a pipe. A line that starts with a brace is the state, and
    // it fixes the number of the last store handed over: if that is 3, the loop goes on until
    // store 3 or a later one is on the disk. With no store handed over the number is 0 and the
    // loop ends at once. If the output ends early, the read fails and the script exits with 1.
    // Status 137 is 128 + 9, which shows that the kill ended the game.
    const ProgramResult result = RunCommand(fmt::format(R"sh(rm -f {2} {3} && mkfifo {3}
        {4}{0} --verbose {1} >{3} 2>&1 & game=$!
        exec 3<{3}
        handed=0 saved=-1 stored=0 failed=0
        while [ $saved -lt 0 ] || [ $stored -lt $saved ]; do
            IFS= read -r line <&3 || exit 1
            case $line in
                '{{'*) echo "$line" >>{2}; saved=$handed ;;
                *'handed over as store '*) handed=${{line##* }} ;;
                *' is on the disk') line=${{line#*Store }}; stored=${{line%% *}} ;;
                *' did not get to the disk'*) line=${{line#*Store }}; failed=${{line%% *}} ;;
            esac
            if [ $saved -ge 0 ] && [ $failed -ge $saved ]; then rm -f {5}; fi
        done
        kill -KILL $game; wait $game; test $? -eq 137)sh",
                                                        PlaytestCommand(), scriptFile, out, pipe, disk, fullDisk),
                                            folder);
    if (result.exitCode != 0) throw PlaytestError("the earlier run did not get to its end: " + result.err);
    return Json::Parse(Split(Trimmed(ReadFile(out).value_or("")), '\n').back(), "state");
}

void GameTest::WriteSave(const std::map<int, int>& values, const std::map<std::string, std::string>& texts) {
    Preferences::Open(folder);
    SaveDocument::Set("intData", values);
    for (const auto& [key, text] : texts) SaveDocument::Set(key, text);
    // Saved before the document in memory is cleared, and closed last, so a later session reads
    // these values from the folder and not from what this call left in memory.
    ArchiveManager::Singleton().Save(GameData::userId);
    ArchiveManager::Singleton().Clear();
    Preferences::Close();
}
