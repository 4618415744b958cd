#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Somewhere that resource files come from. Paths are relative, use '/' and match without regard to case, in any
/// script: whatever two spellings `FoldCase` folds alike lead to the same file.
class ResourceSource {
public:
    virtual ~ResourceSource() = default;
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    /// Every file, sorted, in the case it was written in.
    virtual std::vector<std::string> Paths() const = 0;
};

/// The files that the game can load: the built-in folder, and whatever is mounted over it.
namespace Resources {

/// "share/brak" beside the folder of the running program.
std::string DefaultFolder();
/// Mounts the built-in resources; throws a `ContentError` when there is no such folder, or as `FolderSource` does.
void Open(const std::string& folder);
const std::string& Folder();

/// The files that `folder` holds at this moment. Throws a `ContentError` when two of them differ only in case.
std::shared_ptr<const ResourceSource> FolderSource(const std::string& folder);
/// Sources mounted later win.
void Mount(std::shared_ptr<const ResourceSource> source);
void Unmount(const ResourceSource& source);

/// The bytes of a file, named with its extension.
std::optional<std::string> Read(std::string_view path);
/// The files whose path begins with `prefix`, sorted.
std::vector<std::string> List(std::string_view prefix);

}  // namespace Resources
}  // namespace engine
