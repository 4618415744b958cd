#pragma once

#include <string>

/// How a program of this build ended, and what it printed.
struct ProgramResult {
    int exitCode = 0;
    std::string out;
    std::string err;
};

/// The path of a program of this build.
std::string ProgramPath(const std::string& name);

/// Runs a shell command to its end, with `input` as its standard input. `folder` is for its scratch files.
ProgramResult RunCommand(const std::string& command, const std::string& folder, const std::string& input = {});
