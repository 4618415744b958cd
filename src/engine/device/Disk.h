#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The steps that a safe write is made of. Each throws a `std::system_error`; tests override them to fail on purpose.
class Disk {
public:
    virtual ~Disk() = default;

    virtual void Write(const std::string& file, std::string_view bytes);
    /// Returns when a file's bytes, or a folder's names, would survive a power cut.
    virtual void Sync(const std::string& path);
    /// Replaces `to` in one indivisible step.
    virtual void Rename(const std::string& from, const std::string& to);
    /// Gives `file` the further name `name`, replacing `name` in one indivisible step. Its bytes are not written again,
    /// so a file that was synced needs no sync under its new name, except where the file system has no second names:
    /// there it gets a synced copy.
    virtual void Link(const std::string& file, const std::string& name);
};

/// Keeps other processes out of a folder. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    /// Makes the folder if need be. Throws a `std::runtime_error` that says what is in the way, a `FolderInUse` when it
    /// is another game.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace engine
