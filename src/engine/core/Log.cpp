#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <array>
#include <cstdio>
#include <mutex>

#include "engine/core/Immortal.h"

namespace engine::Log {
namespace {

constexpr std::size_t MaxFileBytes = 1 << 20;
constexpr std::size_t OlderFilesKept = 1;
constexpr std::array FileLevels{spdlog::level::info, spdlog::level::warn, spdlog::level::err, spdlog::level::critical};

struct State {
    std::mutex mutex;  ///< The save's writer reports from a thread of its own.
    std::unique_ptr<spdlog::logger> file;
    bool isVerbose = false;
    /// Copied to be called outside the lock, so that a listener may log. A copy shares the list until one of them
    /// changes, so copies are made and dropped only under the lock.
    Multicast<void(Level, std::string_view)> listeners;
};

}  // namespace

void Open(const std::string& file, bool isVerbose) {
    std::unique_ptr<spdlog::logger> opened;
    try {
        opened = std::make_unique<spdlog::logger>(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, MaxFileBytes, OlderFilesKept));
        opened->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
        opened->flush_on(spdlog::level::info);
        opened->set_error_handler([](const std::string&) {});  // A full disk is reported by the save.
    } catch (const spdlog::spdlog_ex& error) {
        Problem("going on without a log file: {}", error.what());
    }

    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.isVerbose = isVerbose;
    if (opened) std::swap(state.file, opened);
}

void AddListener(Listener listener) {
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.listeners.Add(std::move(listener));
}

void RemoveListener(const Listener& listener) {
    auto& state = Immortal<State>();
    const std::lock_guard lock(state.mutex);
    state.listeners.Remove(listener);
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    fmt::memory_buffer buffer;
    fmt::vformat_to(std::back_inserter(buffer), format, args);
    const std::string_view line(buffer.data(), buffer.size());

    auto& state = Immortal<State>();
    std::unique_lock lock(state.mutex);
    if (state.file) state.file->log(FileLevels[static_cast<std::size_t>(level)], line);
    if (state.isVerbose || level == Level::Problem)
        std::fprintf(stderr, "brak: %.*s\n", static_cast<int>(line.size()), line.data());
    auto listeners = state.listeners;
    lock.unlock();
    listeners(level, line);
    lock.lock();
    listeners.Clear();
}

}  // namespace engine::Log
