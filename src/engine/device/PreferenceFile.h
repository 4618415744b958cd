#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/Disk.h"

namespace engine {

/// "preferences.json" and its previous copy. Whenever a write is cut off, the file holds the old values or the new.
class PreferenceFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PreferenceFile(const std::string& folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    /// A damaged file is set aside, and the previous copy makes up for what it lacks. Throws a `std::runtime_error`
    /// when a file is there but cannot be read, because playing on would replace it.
    Values Load();
    /// False, and a reported problem, when it failed.
    bool Store(const Values& values);

private:
    bool Merge(const std::string& file, Values& values);
    void SetDamagedAside();
    void Replace(const std::string& file, std::string_view text);

    const std::string folder;
    const std::string current;
    const std::string previous;
    const FolderLock lock;
    const std::unique_ptr<Disk> disk;
    std::optional<std::string> storedText;  ///< What was loaded or last stored: the next previous copy.
    std::vector<std::string> damagedFiles;  ///< Still in the way; nothing is written until they are moved.
};

}  // namespace engine
