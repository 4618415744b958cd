/*
 * Unpacks a zip file wholly into memory and serves its files as a resource source. `LoadAsync`
 * does the work as a routine, and `Load` drives that same routine to its end within one call. The
 * bundle is mounted only after its last entry has been unpacked, so a load that fails leaves
 * nothing mounted and hands null to `onDone`. `Unload` clears the bytes as well as the mount, so
 * the bundle then serves nothing even to those who still hold it.
 */
#include "engine/resources/Bundle.h"

#include <zip.h>

#include <ranges>

namespace engine {
namespace {

// Whatever a bundle claims about itself, it gets no more memory than this.
constexpr std::size_t MaxUnpackedBytes = 64 << 20;
constexpr zip_int64_t MaxFiles = 10000;

constexpr std::size_t BytesPerFrame = 256 << 10;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Empty on failure. An archive owns its source only once it has opened, so after a failure the
// source is freed here; `zip_source_free` accepts null.
Archive OpenArchive(const std::string& file, std::uint64_t offset) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    zip_source_t* source =
        error || offset >= size ? nullptr : zip_source_file_create(file.c_str(), offset, -1, nullptr);
    Archive archive(source ? zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, nullptr) : nullptr, zip_discard);
    if (!archive) zip_source_free(source);
    return archive;
}

}  // namespace

Bundle::Pointer Bundle::Load(const std::string& file, std::uint64_t offset) {
    Pointer bundle;
    // The callback can write to a local because the routine is run to its end before this function
    // returns.
    Routine loading = LoadAsync(file, offset, {NoOwner, [&bundle](Pointer loaded) { bundle = std::move(loaded); }});
    while (loading.Advance()) {}
    return bundle;
}

Routine Bundle::LoadAsync(std::string file, std::uint64_t offset, Delegate<void(Pointer)> onDone) {
    // The captured references stay valid across the waits, since a coroutine keeps its parameters
    // in its own frame.
    const auto fail = [&](std::string_view why) {
        Log::Warning("{}: {}", file, why);
        onDone(nullptr);
    };

    co_yield Wait::NextFrame();
    const Archive archive = OpenArchive(file, offset);
    if (!archive) co_return fail("missing, or not a whole zip file");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > MaxFiles) co_return fail("too many files");

    const auto bundle = std::make_shared<Bundle>();
    std::string piece(BytesPerFrame, '\0');
    std::size_t unpacked = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* path = zip_get_name(archive.get(), index, 0);
        const Entry entry(zip_fopen_index(archive.get(), index, 0), zip_fclose);
        if (!path || !entry) co_return fail("damaged");

        // Two entries such as "A.json" and "a.json" fold to one key, and the second fails the
        // load. A map's elements do not move, so `unpacking` stays valid.
        const auto [added, isNew] = bundle->files.try_emplace(FoldCase(path), path);
        if (!isNew) co_return fail("holds " + added->second.path + " and " + path + ", which no path can tell apart");
        File& unpacking = added->second;
        // Zero ends the entry. A negative length must be caught before it is added to the unsigned
        // total.
        while (const zip_int64_t length = zip_fread(entry.get(), piece.data(), piece.size())) {
            if (length < 0) co_return fail("damaged");
            // Counts the bytes really unpacked, over all entries. The routine waits when the total
            // passes a multiple of `BytesPerFrame`: going from 200 to 300 KiB changes the quotient
            // from 0 to 1.
            const std::size_t before = std::exchange(unpacked, unpacked + length);
            if (unpacked > MaxUnpackedBytes) co_return fail("too large");
            unpacking.bytes.append(piece, 0, length);
            if (before / BytesPerFrame != unpacked / BytesPerFrame) co_yield Wait::NextFrame();
        }
    }
    // An asset already cached under one of these paths would hide the bundle's file, so the cache
    // is cleared before `onDone` can load anything.
    Forget(bundle->Paths());
    Resources::Mount(bundle);
    onDone(bundle);
}

void Bundle::Pack(const std::string& folder, const std::string& file) {
    const auto paths = Resources::FolderSource(folder)->Paths();
    if (paths.empty()) throw std::runtime_error(folder + ": there is nothing to pack");
    // libzip reads the added files and writes the archive in `zip_close`; an exception before that
    // discards the archive.
    Archive archive(zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr), zip_discard);
    if (!archive) throw std::runtime_error(file + ": cannot be written");
    const auto failure = [&] { return std::runtime_error(file + ": " + zip_strerror(archive.get())); };

    for (const std::string& path : paths) {
        zip_source_t* source = zip_source_file(archive.get(), (folder + "/" + path).c_str(), 0, -1);
        // The archive takes over the source only when adding succeeds.
        if (source && zip_file_add(archive.get(), path.c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) continue;
        zip_source_free(source);
        throw failure();
    }
    if (zip_close(archive.get()) != 0) throw failure();
    std::ignore = archive.release();  // Closing has freed it.
}

void Bundle::Unload(bool withAssets) {
    // The paths come from `files`, so this must precede the clearing. Unmounting comes last
    // because it may drop the last reference to this bundle.
    if (withAssets) Forget(Paths());
    files.clear();
    Resources::Unmount(*this);
}

void Bundle::Forget(const std::vector<std::string>& paths) {
    // Assets are cached without extension: "ui/menu.json" is forgotten as "ui/menu".
    for (std::filesystem::path path : paths) Assets::Forget(path.replace_extension().string());
}

std::optional<std::string> Bundle::Read(std::string_view path) const {
    const auto found = files.find(FoldCase(path));
    return found == files.end() ? std::nullopt : std::optional(found->second.bytes);
}

std::vector<std::string> Bundle::Paths() const {
    const auto paths = files | std::views::values | std::views::transform(&File::path);
    return {paths.begin(), paths.end()};
}

}  // namespace engine
