#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Text.h"
#include "engine/resources/Assets.h"

namespace engine {

/// A zip file of resources. While it is loaded its files are mounted over the built-in ones, so that they can refer to
/// each other, and to those of other bundles, by path.
class Bundle : public ResourceSource {
public:
    using Pointer = std::shared_ptr<Bundle>;

    /// The zip begins `offset` bytes into the file. Nothing, with a warning that says why, when it cannot be read.
    static Pointer Load(const std::string& file, std::uint64_t offset = 0);
    /// The same, a share in each frame.
    static Routine LoadAsync(std::string file, std::uint64_t offset, Delegate<void(Pointer)> onDone);

    /// Makes a bundle of all that `folder` holds. Throws a `std::runtime_error` when it cannot.
    static void Pack(const std::string& folder, const std::string& file);

    /// Unmounts it. What was loaded from it can still be found by path unless `withAssets` is set.
    void Unload(bool withAssets);
    /// Forgets what was loaded from these files, so that the next load reads whatever is mounted then.
    static void Forget(const std::vector<std::string>& paths);

    /// The asset whose file has this name, in whatever folder, without extension and without regard to case.
    template <class T>
    Asset<T> LoadAsset(std::string_view name) const {
        for (const std::filesystem::path path : Paths())
            if (FoldCase(path.stem().string()) == FoldCase(name))
                if (auto asset = LoadFile<T>(path)) return asset;
        return nullptr;
    }

    /// Every `T` whose path begins with `prefix`.
    template <class T>
    std::vector<Asset<T>> LoadAll(std::string_view prefix = "") const {
        std::vector<Asset<T>> assets;
        for (const std::string& path : Paths())
            if (FoldCase(path).starts_with(FoldCase(prefix)))
                if (auto asset = LoadFile<T>(path)) assets.push_back(asset);
        return assets;
    }

    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> Paths() const override;

private:
    struct File {
        std::string path;
        std::string bytes;
    };

    template <class T>
    static Asset<T> LoadFile(std::filesystem::path path) {
        return Assets::TryLoad<T>(path.replace_extension().string());
    }

    std::map<std::string, File> files;  ///< By folded path (`FoldCase`).
};

}  // namespace engine
