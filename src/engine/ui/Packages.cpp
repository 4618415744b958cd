#include "engine/ui/Packages.h"

#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"
#include "engine/ui/Builder.h"

namespace engine::ui::Packages {
namespace {

/// By name as `FoldCase` has it, as their folders are found.
struct Loaded : std::set<std::string> {};

/// A component's file as it was written.
struct ComponentFile {
    Json json;
    /// A copy of the root, since what is built from a value must not hold that value.
    static ComponentFile FromJson(const Json& json) { return {Json::MakeRecord(json.Members(), json.Place())}; }
};

std::string PathOf(std::string_view url) { return std::string("UI/").append(url); }
std::vector<std::string> FilesOf(std::string_view package) { return Resources::List(PathOf(ItemUrl(package, ""))); }

}  // namespace

bool Load(std::string_view package) {
    if (!IsLoaded(package) && !FilesOf(package).empty()) Immortal<Loaded>().insert(FoldCase(package));
    return IsLoaded(package);
}

bool IsLoaded(std::string_view package) { return Immortal<Loaded>().contains(FoldCase(package)); }

void Unload(std::string_view package) {
    Immortal<Loaded>().erase(FoldCase(package));
    for (const std::string& file : FilesOf(package)) Assets::Forget(file.substr(0, file.rfind('.')));
}

std::string ItemUrl(std::string_view package, std::string_view item) { return fmt::format("{}/{}", package, item); }

std::shared_ptr<const Texture> FindPicture(std::string_view url) { return Assets::TryLoad<Texture>(PathOf(url)); }

std::shared_ptr<const AudioClip> FindSound(std::string_view url) { return Assets::TryLoad<AudioClip>(PathOf(url)); }

std::shared_ptr<const Texture> ReadPicture(const Json& url) {
    auto picture = Assets::Load<Texture>(PathOf(url.Text()));
    if (!picture) url.Fail("there is no picture \"" + url.Text() + "\"");
    return picture;
}

Panel* Create(std::string_view package, std::string_view component) {
    const auto file = Assets::Load<ComponentFile>(PathOf(ItemUrl(package, component)));
    return file ? &Builder::BuildComponent(file->json, nullptr) : nullptr;
}

Panel* TryCreate(std::string_view package, std::string_view component) {
    try {
        return Create(package, component);
    } catch (const ContentError& error) {
        Log::Problem("{}", error.what());
        return nullptr;
    }
}

}  // namespace engine::ui::Packages
