#include "engine/device/PreferenceFile.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<PreferenceFile::Value> ToValue(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
    return {};
}

std::string ToText(const PreferenceFile::Values& values) {
    json object = json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    return object.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

std::string UnusedName(const std::string& stem) {
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}-{}", stem, number);
        if (!std::filesystem::exists(name)) return name;
    }
}

}  // namespace

PreferenceFile::PreferenceFile(const std::string& folder, std::unique_ptr<Disk> disk)
    : folder(folder),
      current(folder + "/preferences.json"),
      previous(current + ".previous"),
      lock(folder),
      disk(std::move(disk)) {}

PreferenceFile::Values PreferenceFile::Load() {
    Values values;
    const bool isWhole = Merge(current, values);
    if (!isWhole && Merge(previous, values)) Log::Problem("Your progress was restored from {}", previous);

    if (!values.empty()) storedText = ToText(values);
    if (!isWhole && (storedText || !damagedFiles.empty())) Store(values);
    return values;
}

/// Adds what `file` holds and `values` lacks. True when the file is there and sound.
bool PreferenceFile::Merge(const std::string& file, Values& values) {
    if (!std::filesystem::exists(file)) return false;
    const auto text = ReadFile(file);
    if (!text) throw std::runtime_error("cannot read " + file);

    const json object = json::parse(*text, nullptr, false);
    bool isSound = object.is_object();
    if (isSound) {
        for (const auto& member : object.items()) {
            const auto value = ToValue(member.value());
            if (value) values.try_emplace(member.key(), *value);
            isSound = isSound && value;
        }
    }
    if (!isSound) damagedFiles.push_back(file);
    return isSound;
}

bool PreferenceFile::Store(const Values& values) try {
    SetDamagedAside();
    std::string text = ToText(values);
    if (storedText) Replace(previous, *storedText);
    Replace(current, text);
    disk->Sync(folder);
    storedText = std::move(text);
    return true;
} catch (const std::system_error& error) {
    Log::Problem("Your progress could not be saved: {}", error.what());
    return false;
}

void PreferenceFile::SetDamagedAside() {
    for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
        const std::string aside = UnusedName(current + ".damaged");
        disk->Rename(damagedFiles.back(), aside);
        Log::Problem("{} was damaged, and is kept as {}", damagedFiles.back(), aside);
    }
}

void PreferenceFile::Replace(const std::string& file, std::string_view text) {
    const std::string temporary = current + ".new";
    disk->Write(temporary, text);
    disk->Sync(temporary);
    disk->Rename(temporary, file);
}

}  // namespace engine
