#include "engine/device/PreferenceWriter.h"

#include <utility>

namespace engine {

PreferenceWriter::PreferenceWriter(std::unique_ptr<PreferenceFile> file)
    : file(std::move(file)), thread(&PreferenceWriter::Run, this) {}

PreferenceWriter::~PreferenceWriter() {
    {
        const std::lock_guard lock(mutex);
        isEnding = true;
    }
    changed.notify_all();
    thread.join();
}

PreferenceWriter::Count PreferenceWriter::Write(PreferenceFile::Values values) {
    Count number;
    {
        const std::lock_guard lock(mutex);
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
    const Count newest = HandedOver();
    if (WaitFor(newest)) return true;
    {
        const std::lock_guard lock(mutex);
        // Unless newer values came in the meantime, which are then on their way already.
        if (failed && IsIdle()) {
            waiting = std::move(failed);
            waitingNumber = failedNumber;
            failed.reset();
        }
    }
    changed.notify_all();
    return WaitFor(newest);
}

bool PreferenceWriter::HasFailed() {
    const std::lock_guard lock(mutex);
    return isFailing;
}

int PreferenceWriter::FailureRuns() {
    const std::lock_guard lock(mutex);
    return failureRuns;
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || isEnding; });
        if (!waiting) return;
        PreferenceFile::Values values = *std::exchange(waiting, std::nullopt);
        const Count number = waitingNumber;
        isWriting = true;
        lock.unlock();
        const bool isDone = file->Store(values);
        lock.lock();
        isWriting = false;
        if (!isDone && !isFailing) ++failureRuns;
        isFailing = !isDone;
        if (isDone) {
            stored = number;
            failed.reset();
        } else {
            failed = std::move(values);
            failedNumber = number;
        }
        changed.notify_all();
    }
}

}  // namespace engine
