/*
 * Finds resource files by path in a list of mounted sources that the whole program shares. `Read`
 * asks the sources from the last mounted to the first and takes the first answer, while `List`
 * joins the paths of them all. `Open` mounts a folder through `FolderSource`, which indexes the
 * folder's paths once and reads contents only when asked.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <ranges>
#include <set>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Immortal.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

ContentError DifferOnlyInCase(const fs::path& one, const fs::path& other) {
    // Ordered, so that the message does not depend on which file the directory walk met first.
    const auto [first, second] = std::minmax(one, other);
    return ContentError(first.string() + " and " + second.string() +
                        " differ only in case, so no path can tell them apart");
}

/// Serves only what it found when it was made, so no path can lead out of the folder.
class IndexedFolder : public ResourceSource {
public:
    // Errors of the walk are not thrown but end it. A folder that cannot be opened therefore gives
    // an empty index, which `Bundle::Pack` reports as nothing to pack.
    explicit IndexedFolder(const fs::path& root) : root(root) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(root, error), end; entry != end; entry.increment(error)) {
            if (!entry->is_regular_file(error)) continue;
            // The file "share/brak/ui/menu.json" under the root "share/brak" is indexed as
            // "ui/menu.json".
            const std::string path = entry->path().lexically_relative(root).generic_string();
            const auto [found, isNew] = paths.emplace(FoldCase(path), path);
            if (!isNew) throw DifferOnlyInCase(root / found->second, root / path);
        }
    }

    // A path such as "../other" is not a key of the index, so it gives nothing without a look at
    // the disk.
    std::optional<std::string> Read(std::string_view path) const override {
        const auto found = paths.find(FoldCase(path));
        return found == paths.end() ? std::nullopt : ReadFile(root / found->second);
    }

    std::vector<std::string> Paths() const override {
        const auto written = paths | std::views::values;
        return {written.begin(), written.end()};
    }

private:
    fs::path root;
    std::map<std::string, std::string> paths;  ///< From the folded path (`FoldCase`) to the real one.
};

struct State {
    std::string folder;
    std::vector<std::shared_ptr<const ResourceSource>> sources;
};

}  // namespace

std::string DefaultFolder() {
    std::error_code error;
    // "/opt/game/bin/game" gives "/opt/game/share/brak". If the link cannot be read, the result is
    // the relative "share/brak".
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "share" / "brak";
}

void Open(const std::string& folder) {
    // The folder is empty until the first `Open`, so an empty argument must not count as already
    // open; it goes on to fail the directory check.
    if (!folder.empty() && folder == Folder()) return;  // Or it would hide what has been mounted since.
    std::error_code error;
    if (!fs::is_directory(folder, error)) throw ContentError("there are no resources in " + folder);
    // A folder opened earlier stays mounted beneath the new one.
    if (std::exchange(Immortal<State>().folder, folder) != folder) Mount(FolderSource(folder));
}

const std::string& Folder() { return Immortal<State>().folder; }

std::shared_ptr<const ResourceSource> FolderSource(const std::string& folder) {
    return std::make_shared<IndexedFolder>(folder);
}

void Mount(std::shared_ptr<const ResourceSource> source) { Immortal<State>().sources.push_back(std::move(source)); }

void Unmount(const ResourceSource& source) {
    // Compares addresses, not contents. A source that is not mounted changes nothing, and one that
    // others still hold lives on.
    std::erase_if(Immortal<State>().sources, [&source](const auto& mounted) { return mounted.get() == &source; });
}

std::optional<std::string> Read(std::string_view path) {
    // An empty file counts as found, since only an empty optional passes the search on to the next
    // source.
    for (const auto& source : Immortal<State>().sources | std::views::reverse)
        if (auto bytes = source->Read(path)) return bytes;
    return {};
}

std::vector<std::string> List(std::string_view prefix) {
    const std::string foldedPrefix = FoldCase(prefix);
    // A path that several sources spell alike is listed once.
    std::set<std::string> found;
    for (const auto& source : Immortal<State>().sources)
        for (const std::string& path : source->Paths())
            if (FoldCase(path).starts_with(foldedPrefix)) found.insert(path);
    return {found.begin(), found.end()};
}

}  // namespace engine::Resources
