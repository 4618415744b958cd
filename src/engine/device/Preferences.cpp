#include "engine/device/Preferences.h"

#include "engine/core/Immortal.h"
#include "engine/device/PreferenceFile.h"

namespace engine::Preferences {
namespace {

struct State {
    std::string folder;
    std::unique_ptr<PreferenceFile> file;
    PreferenceFile::Values values;
    bool isStored = true;
};

State& Store() { return Immortal<State>(); }

template <class T>
const T* Find(std::string_view key) {
    const auto found = Store().values.find(key);
    return found == Store().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    if (const T* old = Find<T>(key); old && *old == value) return;
    Store().values.insert_or_assign(std::string(key), std::move(value));
    Store().isStored = false;
    Flush();
}

}  // namespace

void Open(const std::string& folder) {
    Close();
    auto file = std::make_unique<PreferenceFile>(folder);
    Store().values = file->Load();
    Store().file = std::move(file);
    Store().folder = folder;
}

void Close() { Store() = {}; }

const std::string& Folder() { return Store().folder; }

bool HasKey(std::string_view key) { return Store().values.contains(key); }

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
    State& store = Store();
    if (!store.isStored) store.isStored = !store.file || store.file->Store(store.values);
    return store.isStored;
}

}  // namespace engine::Preferences
