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
/// How often each scene was unloaded, by the same names. A load of a scene is its own until the next of these.
struct Unloads : std::map<std::string, std::uint64_t> {};

}  // namespace

Routine LoadAsync(std::string name, SceneMode mode, Delegate<void(float)> onProgress) {
    const std::string key = FoldCase(name);
    // Taken before anyone is called: any of them may unload the scene, and so end this load.
    const std::uint64_t unloads = Immortal<Unloads>()[key];
    const auto isEnded = [&key, unloads] { return Immortal<Unloads>()[key] != unloads; };

    onProgress(0);
    co_yield Wait::NextFrame();
    if (isEnded()) co_return;
    const auto scene = Assets::TryLoad<Template>("scenes/" + name);
    if (!scene) co_return Log::Error("there is no scene {}", name);

    onProgress(0.5f);
    co_yield Wait::NextFrame();
    if (isEnded()) co_return;
    if (mode == SceneMode::Single) {
        Scene::Clear();
        Immortal<Loaded>().clear();
        if (isEnded()) co_return;  // From a destruction step.
    }
    std::vector<Ref<SceneObject>> made;
    try {
        made = Scene::Load(*scene);
    } catch (const ContentError& error) {
        Log::Problem("{}", error.what());
    }
    // Their creation and enable steps may have unloaded the scene: then all of them go with it.
    const bool isWanted = !isEnded();
    for (const Ref<SceneObject>& object : made) {
        if (isWanted)
            Immortal<Loaded>().emplace(key, object);
        else if (object)
            object->Destroy();
    }
}

bool IsLoaded(std::string_view name) { return Immortal<Loaded>().contains(FoldCase(name)); }

void Unload(std::string_view name) {
    const std::string key = FoldCase(name);
    ++Immortal<Unloads>()[key];
    while (const auto entry = Immortal<Loaded>().extract(key))
        if (entry.mapped()) entry.mapped()->Destroy();
}

}  // namespace engine::SceneLoader
