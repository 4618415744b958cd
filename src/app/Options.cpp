/*
 * Turns the arguments into the fields of `Options` through CLI11. The size and seed callbacks run
 * inside `app.parse` and throw `ValidationError`, which ends in the same handler as CLI11's own
 * errors. An empty result lets the program go on; a number is the exit code to end with.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int SmallestSide = 64;
constexpr int LargestSide = 8192;
constexpr int BadUsage = 2;

}  // namespace

std::optional<int> Options::Parse(int argc, char** argv, const std::string& description,
                                  const std::vector<Extra>& extras) {
    const auto readSize = [this](const std::string& text) {
        const auto sides = Split(text, 'x');
        // Text that is no number becomes 0, which the range check then refuses. "640" alone gives
        // 640 for both sides, so only the count of parts refuses it.
        width = ParseNumber<int>(sides.front()).value_or(0);
        height = ParseNumber<int>(sides.back()).value_or(0);
        if (sides.size() != 2 || std::min(width, height) < SmallestSide || std::max(width, height) > LargestSide)
            throw CLI::ValidationError("--size",
                                       fmt::format("expected WxH, each from {} to {}", SmallestSide, LargestSide));
    };
    const auto readSeed = [this](const std::string& text) {
        seed = ParseNumber<std::uint64_t>(text);
        // Tests presence, not value, so a seed of 0 is accepted.
        if (!seed)
            throw CLI::ValidationError("--seed", fmt::format("expected a whole number from 0 to {}",
                                                             std::numeric_limits<std::uint64_t>::max()));
    };

    CLI::App app(description);
    app.add_option("--data-dir", dataDir, "Where preferences.json and brak.log live")->type_name("DIR");
    app.add_option("--resources", resources, "Another folder of built-in resources")->type_name("DIR");
    app.add_option_function<std::string>("--size", readSize, "The window's size; default 540x960")->type_name("WxH");
    app.add_option_function<std::string>("--seed", readSeed, "The seed of the random source")->type_name("N");
    // One value for each `--set`: without the last call, a vector option would also swallow the
    // arguments that follow it.
    app.add_option("--set", overrides, "Overrides a value of the start scene; repeatable")
        ->type_name("Component.field=VALUE")
        ->allow_extra_args(false);
    app.add_flag("--verbose", isVerbose, "The log also goes to the terminal");
    app.set_version_flag("--version", "Brak " BRAK_VERSION);
    for (const Extra& extra : extras)
        app.add_option(extra.name, extra.value, extra.help)->required(!extra.name.starts_with('-'));

    try {
        app.parse(argc, argv);
        return {};
    } catch (const CLI::Success& helpOrVersion) {
        // `Success` derives from `ParseError`, so it has to be caught first; otherwise `--help`
        // would end as bad usage.
        return app.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        Log::Problem("{}", error.what());
        return BadUsage;
    }
}
