#include "support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/player/GameData.h"
#include "data/player/SaveDocument.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/device/Preferences.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"

using namespace engine;

Session& GameTest::Game() { return session ? *session : session.emplace(options, clock); }

Json GameTest::State() { return Json::Parse(Game().State(), "state"); }

bool GameTest::IsShown(const std::string& window) {
    Game();
    return std::ranges::count(Screens::ShownWindows(), window) > 0;
}

bool GameTest::BotUntil(const std::function<bool()>& isDone, double seconds) {
    Bot bot(Game().stage);
    for (const double end = Clock::RealTime() + seconds; !isDone() && Clock::RealTime() < end;) bot.Step();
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
    std::string command =
        fmt::format("{} --data-dir {} --seed {} --clock {}", ProgramPath("playtest"), folder, *options.seed, clock);
    for (const std::string& assignment : options.overrides) command += " --set '" + assignment + "'";
    return command;
}

Json GameTest::PlayEarlierRun(const std::string& script) {
    const ProgramResult result = RunCommand(PlaytestCommand() + " -", folder, script + "\nstate");
    if (result.exitCode != 0) throw PlaytestError("the earlier run failed: " + result.err);
    return Json::Parse(Split(Trimmed(result.out), '\n').back(), "state");
}

Json GameTest::PlayEarlierRunAndKill(const std::string& script) {
    const std::string scriptFile = folder + "/killed.txt", out = folder + "/killed.out", log = folder + "/brak.log";
    // A frame more, in which the game hands over what the script's last command changed between runs. Once the script
    // is through, the kill waits for the store of the last save that it handed over.
    const std::string ending = "\nwait 0.02\nstate\nwait 1000000";
    if (!WriteFile(scriptFile, script + ending)) throw PlaytestError("cannot write " + scriptFile);
    const ProgramResult result = RunCommand(fmt::format(R"sh(before=$(cat {3} 2>/dev/null | wc -l)
        {0} {1} >{2} & game=$!
        newest() {{ tail -n +$((before + 1)) {3} | grep -o "$1" | grep -o '[0-9]\+' | sort -n | tail -1; }}
        until grep -qs wins {2}; do kill -0 $game || exit 1; sleep 0.02; done
        saved=$(newest 'handed over as store [0-9]*')
        until [ "$(newest 'Store [0-9]* is on the disk')" -ge "${{saved:-0}}" ] 2>/dev/null; do
            kill -0 $game || exit 1; sleep 0.02
        done
        kill -KILL $game; wait $game; test $? -eq 137)sh",
                                                        PlaytestCommand(), scriptFile, out, log),
                                            folder);
    if (result.exitCode != 0) throw PlaytestError("the earlier run did not get to its end: " + result.err);
    return Json::Parse(Split(Trimmed(ReadFile(out).value_or("")), '\n').back(), "state");
}

void GameTest::WriteSave(const std::map<int, int>& values, const std::map<std::string, std::string>& texts) {
    Preferences::Open(folder);
    SaveDocument::Set("intData", values);
    for (const auto& [key, text] : texts) SaveDocument::Set(key, text);
    ArchiveManager::Singleton().Save(GameData::userId);
    ArchiveManager::Singleton().Clear();
    Preferences::Close();
}
