/*
 * Runs the stores on one thread, with a single slot between it and the callers. `Write` fills the
 * slot, `Run` empties it, stores the values without holding the lock, and keeps them as `failed`
 * when that did not work. One mutex guards the shared state. One condition variable serves both
 * directions, waking `Run` for work and callers for results, which is why it notifies all.
 */
#include "engine/device/PreferenceWriter.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

PreferenceWriter::Delay PreferenceWriter::Backoff::After(int failures) const {
    Delay delay = first;
    // With the default limits, one to five failures give 1, 2, 4, 8 and 16 s, and from the sixth
    // on it is 30 s. Stopping at `longest` also keeps the doubling from overflowing.
    for (int failure = 1; failure < failures && delay < longest; ++failure) delay *= 2;
    return std::min(delay, longest);
}

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file) : PreferenceWriter(std::move(file), {}) {}

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file, Backoff backoff)
    : file(std::move(file)), backoff(backoff), thread(&PreferenceWriter::Run, this) {}

PreferenceWriter::~PreferenceWriter() {
    End();
    thread.join();
}

void PreferenceWriter::End() {
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
}

PreferenceWriter::Count PreferenceWriter::Write(PreferenceFile::Values values) {
    Count number;
    {
        const std::lock_guard lock(mutex);
        // Replaces what still waits: if 4 arrives while 3 is in the slot, 3 is never written
        // itself, and storing 4 satisfies whoever waits for 3.
        waiting = std::move(values);
        waitingNumber = number = ++handedOver;
    }
    changed.notify_all();
    return number;
}

PreferenceWriter::Count PreferenceWriter::HandedOver() {
    const std::lock_guard lock(mutex);
    return handedOver;
}

PreferenceWriter::Count PreferenceWriter::Stored() {
    const std::lock_guard lock(mutex);
    return stored;
}

bool PreferenceWriter::WaitFor(Count number) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return stored >= number || IsIdle(); });
    return stored >= number;
}

bool PreferenceWriter::Wait() {
    // Read once, so that handovers made by others meanwhile do not prolong the wait.
    const Count newest = HandedOver();
    if (WaitFor(newest)) return true;
    {
        const std::lock_guard lock(mutex);
        TryAgain();
    }
    changed.notify_all();
    return WaitFor(newest);
}

bool PreferenceWriter::HasFailed() {
    const std::lock_guard lock(mutex);
    return failuresInARow > 0;
}

int PreferenceWriter::FailureRuns() {
    const std::lock_guard lock(mutex);
    return failureRuns;
}

void PreferenceWriter::TryAgain() {
    // Failed values must not displace newer ones in the slot, and while a write is under way its
    // result is still open.
    if (!failed || !IsIdle()) return;
    waiting = std::move(failed);
    waitingNumber = failedNumber;
    failed.reset();
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        const auto isCalled = [this] { return waiting || isEnding; };
        if (!failed)
            changed.wait(lock, isCalled);
        else if (!changed.wait_until(lock, retryTime, isCalled))
            TryAgain();
        // The slot is empty here only when the end was asked for; values that failed before are
        // then not tried again.
        if (!waiting) return;

        PreferenceFile::Values values = *std::exchange(waiting, std::nullopt);
        const Count number = waitingNumber;
        isWriting = true;
        lock.unlock();
        const bool isDone = file->Store(values);
        lock.lock();
        isWriting = false;
        if (isDone) {
            stored = number;
            failed.reset();
            failuresInARow = 0;
        } else {
            // Only the first failure of a run counts: fail, fail, success, fail makes two runs.
            if (failuresInARow++ == 0) ++failureRuns;
            failed = std::move(values);
            failedNumber = number;
        }
        changed.notify_all();
        if (isDone) continue;

        // Ever less often, so that a disk that stays full is not kept busy, and never so seldom that a disk with room
        // again waits long for what it missed.
        const Delay delay = backoff.After(failuresInARow);
        retryTime = std::chrono::steady_clock::now() + delay;
        // A handover made while the lock is free is not missed, as the wait above tests its
        // condition before it sleeps.
        lock.unlock();
        Log::Info("Store {} did not get to the disk, and is tried again in {:g} s", number, delay.count() / 1000.0);
        lock.lock();
    }
}

}  // namespace engine
