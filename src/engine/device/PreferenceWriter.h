#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/device/PreferenceFile.h"

namespace engine {

/// Stores values in a "preferences.json" on a thread of its own, so that the disk's waits hold up no frame. Of the
/// values handed over while a write is under way, only the newest are written after it. A write that failed is tried
/// again by itself, ever less often, until the disk takes it. Handovers are counted from 1, so that a caller can wait
/// for the one it made, and so can anyone it tells the number.
class PreferenceWriter {
public:
    using Count = std::uint64_t;
    using Delay = std::chrono::milliseconds;

    /// How long the writer waits before it tries a failed write again: twice as long after each failure in a row.
    struct Backoff {
        Delay first = std::chrono::seconds(1);
        Delay longest = std::chrono::seconds(30);

        /// After `failures` failed writes in a row, from 1.
        Delay After(int failures) const;
    };

    explicit PreferenceWriter(std::unique_ptr<PreferenceFile> file);
    PreferenceWriter(std::unique_ptr<PreferenceFile> file, Backoff backoff);
    PreferenceWriter(const PreferenceWriter&) = delete;
    /// Writes what is still waiting first.
    ~PreferenceWriter();

    /// Has the writer end once it has written what is waiting, without waiting for it as the destructor does. Nothing
    /// may be handed over after it.
    void End();

    /// Returns at once, with the number of this handover.
    Count Write(PreferenceFile::Values values);
    /// The newest handover; 0 before the first.
    Count HandedOver();
    /// The newest handover whose values, or newer ones, are on the disk; 0 before the first.
    Count Stored();
    /// Returns once handover `number`, or a newer one, is on the disk, or once nothing is under way or waiting and the
    /// last write failed; a later try of it does not count. True when it is on the disk.
    bool WaitFor(Count number);
    /// Waits for the newest handover, and when its write failed, tries the same values once more at once. True when
    /// everything handed over is on the disk.
    bool Wait();
    /// Whether the last write failed. Without waiting.
    bool HasFailed();
    /// How many runs of failed writes there have been: a run begins with a failure after a write that got through, or
    /// with the first write, and goes on until a write gets through.
    int FailureRuns();

private:
    void Run();
    bool IsIdle() const { return !waiting && !isWriting; }
    /// Hands the failed values over once more, unless newer ones are on their way. Under the lock.
    void TryAgain();

    const std::unique_ptr<PreferenceFile> file;
    const Backoff backoff;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PreferenceFile::Values> waiting;
    Count waitingNumber = 0;
    std::optional<PreferenceFile::Values> failed;  ///< What the last write could not store.
    Count failedNumber = 0;
    std::chrono::steady_clock::time_point retryTime;  ///< When `failed` is tried again.
    Count handedOver = 0;
    Count stored = 0;
    int failureRuns = 0;
    int failuresInARow = 0;
    bool isWriting = false;
    bool isEnding = false;
    std::thread thread;  ///< Last, so that it starts once the rest is there.
};

}  // namespace engine
