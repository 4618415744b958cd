/*
 * Wraps the system's file calls so that a step that fails throws with the system's reason. Safety
 * comes from the order in which a caller takes the steps: write a new file, sync it, rename it
 * over the old one, sync the folder. `FolderLock` keeps a descriptor of the folder open for as
 * long as it lives, and the lock with it.
 */
#include "engine/device/Disk.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/core/Files.h"
#include "engine/device/FolderInUse.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

// Closes the descriptor on every way out, also when a write throws halfway.
struct OpenFile {
    OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (descriptor < 0) Fail("cannot open " + path);
    }
    ~OpenFile() { close(descriptor); }

    const int descriptor;
};

}  // namespace

void Disk::Write(const std::string& file, std::string_view bytes) {
    const OpenFile output(file, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // The system may take fewer bytes than it is offered: when it takes 6 of 10, the next
        // round offers the last 4. A call that was interrupted before it took any is repeated.
        const ssize_t written = write(output.descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail("cannot write " + file);
        if (written > 0) bytes.remove_prefix(written);
    }
}

void Disk::Sync(const std::string& path) {
    const OpenFile file(path, O_RDONLY);
    // EINVAL: this file system has nothing to sync.
    if (fsync(file.descriptor) != 0 && errno != EINVAL) Fail("cannot sync " + path);
}

void Disk::Rename(const std::string& from, const std::string& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from);
}

void Disk::Link(const std::string& file, const std::string& name) {
    const std::string temporary = name + ".new";
    std::remove(temporary.c_str());  // Left behind by a program that was killed here.
    // `link` refuses a name that exists, so the new name is made beside it and then renamed over
    // it.
    if (link(file.c_str(), temporary.c_str()) != 0) {
        if (errno != EPERM && errno != EOPNOTSUPP) Fail("cannot link " + file);
        const auto bytes = ReadFile(file);
        if (!bytes) Fail("cannot read " + file);
        // The copy is synced before the rename, or a power cut could leave `name` with bytes that
        // never reached the disk.
        Write(temporary, *bytes);
        Sync(temporary);
    }
    Rename(temporary, name);
}

FolderLock::FolderLock(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::system_error(error, "cannot make the data folder " + folder);

    // A program started by the game would keep the lock alive if it inherited the descriptor;
    // O_CLOEXEC prevents that.
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("cannot open the data folder " + folder);
    // Where a file system cannot lock at all, playing unguarded is better than not playing.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // No destructor runs for a constructor that throws, so the descriptor is closed by hand.
        close(descriptor);
        throw FolderInUse("another game is already using the data folder " + folder);
    }
}

FolderLock::~FolderLock() { close(descriptor); }

}  // namespace engine
