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

void PreferenceWriter::Write(PreferenceFile::Values values) {
    {
        const std::lock_guard lock(mutex);
        waiting = std::move(values);
    }
    changed.notify_all();
}

bool PreferenceWriter::Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !isWriting; });
    return isStored;
}

bool PreferenceWriter::HasFailed() {
    const std::lock_guard lock(mutex);
    return !isStored;
}

void PreferenceWriter::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return waiting || isEnding; });
        if (!waiting) return;
        const PreferenceFile::Values values = *std::exchange(waiting, std::nullopt);
        isWriting = true;
        lock.unlock();
        const bool isDone = file->Store(values);
        lock.lock();
        isWriting = false;
        isStored = isDone;
        changed.notify_all();
    }
}

}  // namespace engine
