#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/device/Disk.h"

namespace engine {

/// "preferences.json" and its previous copy, the file as it was before the last store. Whenever a store is cut off,
/// the file holds the old values or the new, and the previous copy a whole older file.
class PreferenceFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    explicit PreferenceFile(const std::string& folder, std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    /// A damaged file is set aside, and the previous copy makes up for what it lacks. Anything but a file in the way,
    /// such as a folder, counts as a damaged file. Throws a `std::runtime_error` when a file is there but cannot be
    /// read, because playing on would replace it.
    Values Load();
    /// What the previous copy held when `Load` read it, as far as it could be read. The caller may find something
    /// there that the newer file lost.
    const Values& Earlier() const { return earlier; }
    /// False, and a reported problem, when it failed. The file that it replaces becomes the previous copy.
    bool Store(const Values& values);

private:
    bool Merge(const std::string& file, Values& values);
    void SetDamagedAside();

    const std::string folder;
    const std::string current;
    const std::string previous;
    const FolderLock lock;
    const std::unique_ptr<Disk> disk;
    Values earlier;
    bool isCurrentSound = false;            ///< The file holds what was loaded or last stored: the next previous copy.
    std::vector<std::string> damagedFiles;  ///< Still in the way; nothing is written until they are moved.
};

}  // namespace engine
