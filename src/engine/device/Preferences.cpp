/*
 * Answers reads from memory, and hands the writer a copy of all values after each change, so that
 * neither waits for the disk. `Open` loads the file and then gives it to a writer; `Close` ends
 * that writer, and with it the hold on the folder. Without a writer, changes stay in memory. The
 * values have no lock of their own here; the writer guards its own copy.
 */
#include "engine/device/Preferences.h"

#include <atomic>
#include <cstdlib>
#include <utility>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/device/PreferenceWriter.h"

namespace engine::Preferences {
namespace {

struct State {
    std::string folder;
    std::unique_ptr<PreferenceWriter> writer;
    PreferenceFile::Values values;
    PreferenceFile::Values earlier;
    /// The newest store that the log has told of. The window's watch may flush from its own thread, should the main
    /// thread hang.
    std::atomic<std::uint64_t> reported = 0;
};

State& Store() { return Immortal<State>(); }

template <class T>
const T* Find(std::string_view key) {
    const auto found = Store().values.find(key);
    return found == Store().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    State& store = Store();
    const T* old = Find<T>(key);
    // Setting the value that is there already hands nothing over. If the key holds the other kind,
    // `old` is null and the value is replaced, kind and all.
    if (old && *old == value) return;
    store.values.insert_or_assign(std::string(key), std::move(value));
    if (store.writer) store.writer->Write(store.values);
}

}  // namespace

void Open(const std::string& folder) {
    // The old writer has to go first: its file holds the folder's lock, and opening the same
    // folder again would find it in use.
    Close();
    auto file = std::make_unique<PreferenceFile>(folder);
    // When this throws, the state stays closed: there is no writer, and the end of `file` releases
    // the folder.
    Store().values = file->Load();
    // Copied now, because `file` is moved to the writer next and used on its thread from then on.
    Store().earlier = file->Earlier();
    Store().writer = std::make_unique<PreferenceWriter>(std::move(file));
    Store().folder = folder;
    // However the program ends, short of a crash, what it handed over gets to the disk.
    [[maybe_unused]] static const int atExit = std::atexit([] { Flush(); });
}

void Close() {
    State& state = Store();
    state.writer.reset();  // Which writes what is waiting first.
    state.folder.clear();
    state.values.clear();
    state.earlier.clear();
    // The next writer counts from 1 again, and a number left from this one could pass for a store
    // already told of.
    state.reported = 0;
}

const std::string& Folder() { return Store().folder; }

bool HasKey(std::string_view key) { return Store().values.contains(key); }

const PreferenceFile::Value* Find(std::string_view key) {
    const auto found = Store().values.find(key);
    return found == Store().values.end() ? nullptr : &found->second;
}

const PreferenceFile::Values& Earlier() { return Store().earlier; }

int GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

bool Flush() {
    // Without a writer there is nothing to wait for, and the answer is true.
    const bool isStored = !Store().writer || Store().writer->Wait();
    ReportStores();
    return isStored;
}

std::uint64_t HandedOver() { return Store().writer ? Store().writer->HandedOver() : 0; }
std::uint64_t Stored() { return Store().writer ? Store().writer->Stored() : 0; }
bool WaitFor(std::uint64_t store) { return !Store().writer || Store().writer->WaitFor(store); }
int FailureRuns() { return Store().writer ? Store().writer->FailureRuns() : 0; }

void ReportStores() {
    const std::uint64_t stored = Stored();
    // Compares and replaces in one step, so that of two threads that see the same new store only
    // one logs it.
    if (stored == Store().reported.exchange(stored)) return;
    Log::Info("Store {} is on the disk", stored);
}

}  // namespace engine::Preferences
