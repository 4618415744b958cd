/*
 * Loads values from a JSON file and its previous copy, and stores them by way of a temporary file.
 * `Load` comes first: it finds out whether the current file is sound and which files are damaged,
 * and `Store` goes by both. The folder's lock is taken on construction and held for the object's
 * life, so no second game writes between the two.
 */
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
    // Only whole numbers that fit an int pass: 3000000000 turns into another number as an int, so
    // the two sides differ and it is refused.
    if (value.is_number_integer() && value.get<double>() == value.get<int>()) return value.get<int>();
    return {};
}

std::string ToText(const PreferenceFile::Values& values) {
    json object = json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { object[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters; by default `dump` would throw, and
    // nothing would be stored.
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
    isCurrentSound = Merge(current, values);
    const bool isEarlierSound = Merge(previous, earlier);
    if (!isCurrentSound) {
        // `insert` leaves keys alone that are there already: {a: 2} from a damaged file and {a: 1,
        // b: 5} from the previous copy give {a: 2, b: 5}.
        values.insert(earlier.begin(), earlier.end());  // What the file has counts first.
        if (isEarlierSound) Log::Problem("Your progress was restored from {}", previous);
    }
    // Repairs the folder at once. On a first run, with neither file there, nothing is written.
    if (!damagedFiles.empty() || (!isCurrentSound && !values.empty())) Store(values);
    return values;
}

/// Adds what `file` holds and `values` lacks. True when the file is there and sound.
bool PreferenceFile::Merge(const std::string& file, Values& values) {
    std::error_code error;
    const auto type = std::filesystem::status(file, error).type();
    if (type == std::filesystem::file_type::not_found) return false;
    if (type == std::filesystem::file_type::none) throw std::runtime_error("cannot read " + file);

    // Anything else in the way, a folder say, holds no values.
    const auto text = type == std::filesystem::file_type::regular ? ReadFile(file) : std::string();
    if (!text) throw std::runtime_error("cannot read " + file);
    const json object = json::parse(*text, nullptr, false);
    bool isSound = object.is_object();
    if (isSound) {
        // One member of an unsupported kind makes the whole file count as damaged, yet its other
        // members are still used.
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
    const std::string temporary = current + ".new";
    disk->Write(temporary, ToText(values));
    disk->Sync(temporary);
    // The file that was stored last is on the disk already: as the previous copy, it needs no second write.
    if (isCurrentSound) disk->Link(current, previous);
    // Up to here a sound current file is untouched, so a failure in an earlier step costs nothing
    // that was stored.
    disk->Rename(temporary, current);
    // Set before the folder is synced, because the file has its new content even if that sync
    // throws.
    isCurrentSound = true;
    disk->Sync(folder);
    return true;
} catch (const std::system_error& error) {
    Log::Problem("Your progress could not be saved: {}", error.what());
    return false;
}

void PreferenceFile::SetDamagedAside() {
    // A name leaves the list only after its file was moved, so when a rename throws, the next
    // store tries it again.
    for (; !damagedFiles.empty(); damagedFiles.pop_back()) {
        const std::string aside = UnusedName(current + ".damaged");
        disk->Rename(damagedFiles.back(), aside);
        Log::Problem("{} was damaged, and is kept as {}", damagedFiles.back(), aside);
    }
}

}  // namespace engine
