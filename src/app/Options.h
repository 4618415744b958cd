#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The command line of a program that runs the game.
struct Options {
    /// An option or argument that only one program has. A name without dashes is a required argument.
    struct Extra {
        std::string name;
        std::string help;
        std::string& value;
    };

    std::string dataDir;  ///< Empty for the program's own default.
    std::string resources;
    int width = 540;
    int height = 960;
    std::optional<std::uint64_t> seed;
    std::vector<std::string> overrides;  ///< Each "Component.field=VALUE".
    bool isVerbose = false;

    /// Gives the exit code when the program is to end at once: after the help, the version or one line on a bad option.
    std::optional<int> Parse(int argc, char** argv, const std::string& description,
                             const std::vector<Extra>& extras = {});
};
