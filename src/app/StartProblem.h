#pragma once

#include <exception>
#include <string>

/// What the player is told in a message box when the game cannot start: what happened and what to do, in sentences,
/// then the data folder as a detail. The terminal and the log get the failure's own line.
std::string StartProblem(const std::exception& failure, const std::string& dataFolder);
