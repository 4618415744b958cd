#include "engine/scene/SceneLoader.h"

#include <map>

#include "engine/core/Immortal.h"
#include "engine/core/Text.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"

namespace engine::SceneLoader {
namespace {

/// The objects that each loaded scene brought, by its name as `FoldCase` has it, as its file is found.
struct Loaded : std::multimap<std::string, Ref<SceneObject>> {};

}  // namespace

Routine LoadAsync(std::string name, SceneMode mode, Delegate<void(float)> onProgress) {
    onProgress(0);
    co_yield Wait::NextFrame();
    const auto scene = Assets::TryLoad<Template>("scenes/" + name);
    if (!scene) co_return Log::Error("there is no scene {}", name);

    onProgress(0.5f);
    co_yield Wait::NextFrame();
    try {
        if (mode == SceneMode::Single) {
            Scene::Clear();
            Immortal<Loaded>().clear();
        }
        for (const auto& object : Scene::Load(*scene)) Immortal<Loaded>().emplace(FoldCase(name), object);
    } catch (const ContentError& error) {
        Log::Problem("{}", error.what());
    }
}

bool IsLoaded(std::string_view name) { return Immortal<Loaded>().contains(FoldCase(name)); }

void Unload(std::string_view name) {
    while (const auto entry = Immortal<Loaded>().extract(FoldCase(name)))
        if (entry.mapped()) entry.mapped()->Destroy();
}

}  // namespace engine::SceneLoader
