#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/core/Multicast.h"

/// The log: a file of bounded size, and the terminal when asked. Lines are `fmt` formats.
namespace engine::Log {

enum class Level {
    Info,
    Warning,
    Error,
    Problem,  ///< Something the person at the terminal has to know, so it always goes there too.
};

/// Until this is called only problems are written, to the terminal. Any thread may write meanwhile.
void Open(const std::string& file, bool isVerbose);

/// Hears every line once it is written, on the thread that wrote it. Lines of two threads may be heard at once, and a
/// listener that hears another thread has to outlive that thread's writing. A listener may log, and add or remove
/// listeners, which takes effect from the next line.
using Listener = Delegate<void(Level, std::string_view)>;
void AddListener(Listener listener);
/// Removes the last occurrence. A line of another thread may still be heard by it while this returns.
void RemoveListener(const Listener& listener);

void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

template <class... Args>
void Problem(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Problem, format, fmt::make_format_args(args...));
}

}  // namespace engine::Log
