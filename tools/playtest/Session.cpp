#include "playtest/Session.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <sstream>
#include <tuple>

#include "app/StartGame.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/device/Browser.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/sdk/AdStandIn.h"
#include "playtest/Monkey.h"
#include "playtest/Screens.h"
#include "playtest/bot/Bot.h"

using namespace engine;

namespace {

// At the default 60 frames a second this is 60 million frames, which still fits the `int` that the
// stage counts them in.
constexpr double LongestWait = 1e6;
constexpr double LongestSuspension = 1e9;
constexpr double FarthestPoint = 1e5;

Clock::WallTime ParseLocalTime(const std::string& text) {
    constexpr int FirstYear = 1971, LastYear = 2200;
    const std::string expected = fmt::format(
        "--clock: expected a local time from {}-01-01T00:00:00 to {}-12-31T23:59:59, such as 2030-01-31T23:59:00",
        FirstYear, LastYear);
    // The -1 leaves it to `mktime` to find out whether daylight saving time applies on that date.
    std::tm time{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    const int year = time.tm_year + 1900;
    // `strptime` returns null on a mismatch and otherwise the first character it did not read, so
    // text after the seconds is refused too.
    if (!end || *end != '\0' || year < FirstYear || year > LastYear) throw PlaytestError(expected);
    // The reading takes any day up to the 31st and a 60th second; the conversion moves such a time on.
    std::tm normal = time;
    const std::time_t seconds = std::mktime(&normal);
    const auto fields = [](const std::tm& t) {
        return std::tie(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    };
    // 2030-02-30 comes back as 2 March, so the fields differ and the time is refused, as is an
    // hour that a daylight saving change skips. From 1971 on, no valid time converts to -1, so
    // that value can only mean failure. The `substr(9)` drops the leading "--clock: " from the
    // second half of the message.
    if (seconds == -1 || fields(normal) != fields(time))
        throw PlaytestError(fmt::format("--clock: there is no local time {}; {}", text, expected.substr(9)));
    return std::chrono::system_clock::from_time_t(seconds);
}

template <class Number>
Number NumberIn(const std::string& word, Number low, Number high) {
    const auto number = ParseNumber<Number>(word);
    // Written as a negated "in range" so that a NaN, which fails every comparison, is refused as
    // well.
    if (!number || !(*number >= low && *number <= high))
        throw PlaytestError(fmt::format("expected a number from {} to {}, not \"{}\"", low, high, word));
    return *number;
}

double Seconds(const std::string& word) { return NumberIn(word, 0.0, LongestWait); }

Vec2 ScreenPoint(const std::string& x, const std::string& y) {
    return Screen::FromWindowPoint(
        Vec2(NumberIn(x, -FarthestPoint, FarthestPoint), NumberIn(y, -FarthestPoint, FarthestPoint)));
}

std::vector<std::string> WordsOf(const std::string& line) {
    // Without a '#', `find` gives `npos` and the whole line stays. A '#' inside a word cuts that
    // word short.
    std::istringstream stream(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(stream), {}};
}

}  // namespace

Session::Session(const Options& options, const std::string& clock) : monkeySeed(options.seed.value_or(0)) {
    Clock::UseVirtualWallClock(ParseLocalTime(clock));
    AdStandIn::SetOutcome(AdStandIn::Outcome::Reward);
    Browser::Redirect([](const std::string& address) { Log::Info("the browser would open {}", address); });
    StartGame(options);
    stage.RunFrames(1);
}

void Session::Run(std::string_view script) {
    int lineNumber = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++lineNumber;
        try {
            if (const auto words = WordsOf(line); !words.empty()) RunCommand(words[0], Words(words).subspan(1));
        } catch (const std::runtime_error& error) {
            // Blank and comment lines are counted, so the number matches the script. Any
            // `runtime_error` leaves here as a `PlaytestError`, the type for which `main` shuts
            // the engine down.
            throw PlaytestError(fmt::format("line {}: {}", lineNumber, error.what()));
        }
    }
}

void Session::RunCommand(const std::string& name, Words args) {
    static constexpr std::pair<std::string_view, void (Session::*)(Words)> commands[] = {
        {"wait SECONDS", &Session::Wait},       {"down X Y", &Session::Down},
        {"move X Y SECONDS", &Session::Move},   {"up", &Session::Up},
        {"tap WINDOW/child", &Session::Tap},    {"ads reward|skip|fail|unready|card", &Session::Ads},
        {"clock SECONDS", &Session::SkipClock}, {"focus 0|1", &Session::Focus},
        {"bot LEVELS", &Session::RunBot},       {"monkey SECONDS", &Session::RunMonkey},
        {"shot FILE.png", &Session::Shot},      {"state", &Session::PrintState},
    };
    for (const auto& [usage, run] : commands) {
        // The usage text is also the key and the argument count: "move X Y SECONDS" is found as
        // "move" and its three spaces ask for three arguments. A new entry needs exactly one space
        // per argument, because the methods index `args` without checking its size.
        if (usage.substr(0, usage.find(' ')) != name) continue;
        if (std::ranges::count(usage, ' ') != std::ssize(args)) throw PlaytestError(fmt::format("expected: {}", usage));
        return (this->*run)(args);
    }
    throw PlaytestError("unknown command \"" + name + "\"");
}

void Session::Wait(Words args) { stage.RunSeconds(Seconds(args[0])); }

void Session::Down(Words args) {
    stage.Press(ScreenPoint(args[0], args[1]));
    // The press itself takes no time, so without this frame an "up" on the next line would come
    // before the game had seen the finger.
    stage.RunFrames(1);
}

void Session::Move(Words args) { stage.Drag(ScreenPoint(args[0], args[1]), Seconds(args[2])); }

void Session::Up(Words) {
    stage.Lift();
    stage.RunFrames(1);
}

void Session::Tap(Words args) { stage.Tap(Screens::Reach(args[0])); }

void Session::Ads(Words args) {
    using enum AdStandIn::Outcome;
    static constexpr std::pair<std::string_view, AdStandIn::Outcome> outcomes[] = {
        {"reward", Reward}, {"skip", Skip}, {"fail", Fail}, {"unready", Unready}, {"card", Card}};
    for (const auto& [name, outcome] : outcomes)
        if (name == args[0]) return AdStandIn::SetOutcome(outcome);
    throw PlaytestError("expected: ads reward|skip|fail|unready|card");
}

void Session::SkipClock(Words args) { Clock::SkipWallClock(NumberIn(args[0], 0.0, LongestSuspension)); }

void Session::Focus(Words args) { stage.SetFocus(NumberIn(args[0], 0, 1) == 1); }

void Session::RunBot(Words args) { Bot(stage).Play(NumberIn(args[0], 0, 100000)); }

// Each run takes the next seed, so two monkeys in one script act on different seeds, yet the same
// script and starting seed give the same ones again.
void Session::RunMonkey(Words args) { Monkey(stage, monkeySeed++).Play(Seconds(args[0])); }

void Session::Shot(Words args) {
    if (!Renderer::SaveScreenshot(args[0])) throw PlaytestError("cannot write " + args[0]);
}

void Session::PrintState(Words) {
    fmt::print("{}\n", State());
    // Lets a program that reads the output through a pipe see the state at once, while the script
    // goes on.
    std::fflush(stdout);
}
