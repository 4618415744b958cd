#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/device/PreferenceFile.h"

namespace engine {

/// Stores values in a "preferences.json" on a thread of its own, so that the disk's waits hold up no frame. Of the
/// values handed over while a write is under way, only the newest are written after it.
class PreferenceWriter {
public:
    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    PreferenceWriter(const PreferenceWriter&) = delete;
    /// Writes what is still waiting first.
    ~PreferenceWriter();

    void Write(PreferenceFile::Values values);
    /// Returns once nothing waits or is being written. True when the last values got to the disk.
    bool Wait();
    /// Without waiting.
    bool HasFailed();

private:
    void Run();

    const std::unique_ptr<PreferenceFile> file;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PreferenceFile::Values> waiting;
    bool isWriting = false;
    bool isStored = true;
    bool isEnding = false;
    std::thread thread;  ///< Last, so that it starts once the rest is there.
};

}  // namespace engine
