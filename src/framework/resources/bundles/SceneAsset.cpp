#include "framework/resources/bundles/SceneAsset.h"

#include "engine/scene/Scene.h"
#include "framework/core/StringExtension.h"

using namespace engine;

namespace {

// Shares of the progress.
constexpr float BundleShare = 0.7f;
constexpr float ObjectsShare = 0.267f;

}  // namespace

SceneAsset::SceneAsset(AssetManager& creator, const std::string& name)
    : BundleAsset(creator, "s_" + StringExtension::toLower(name), "dep_" + StringExtension::toLower(name)),
      sceneName(name) {
    // The load that reports checks after the report whether it is still current.
    asyncLoadProcess = {this, [this](float share) { Report(CurrentLoad(), share * BundleShare); }};
}

void SceneAsset::AddLoadUpdateCall(Delegate<void(float)> call) {
    if (call) onLoadUpdate.push_back(std::move(call));
}

void SceneAsset::Load() { Log::Error("scene res sync Load error!!"); }

void SceneAsset::OnLoadCmp() {
    if (IsMakingObjects()) return;
    const LoadId load = objectsLoad = CurrentLoad();
    // Its first step runs in here, and reports.
    const RoutineManager::TaskId task = RoutineManager::Singleton().AddRoutine(LoadObjects(load), this);
    if (IsMakingObjects()) objectsTask = task;
}

void SceneAsset::DropWaiting() {
    BundleAsset::DropWaiting();
    onLoadUpdate.clear();
}

bool SceneAsset::Report(LoadId load, float share) {
    // Those who join while it is told hear the next report.
    const auto listeners = onLoadUpdate;
    for (const auto& listener : listeners) {
        if (!IsCurrent(load)) return false;
        listener(share);
    }
    return IsCurrent(load);
}

Routine SceneAsset::LoadObjects(LoadId load) {
    const auto report = [this, load](float share) { Report(load, BundleShare + share * ObjectsShare); };
    // The objects' creation and enable steps run in there as well. An unload from one of them ends the engine's load
    // with this one, and takes what it made.
    Routine loading = SceneLoader::LoadAsync(sceneName, mode, {this, report});
    while (loading.Advance()) {
        if (!IsCurrent(load)) co_return;
        co_yield loading.Waiting();
    }
    if (!IsCurrent(load)) co_return;

    objectsTask = RoutineManager::NoTask;
    ReleaseBundle();
    Assets::UnloadUnused();
    if (!Scene::Find(sceneName)) Log::Error("得到场景root失败;{}", sceneName);
    // The last report goes also to those who join while it is told, and then all are told that it is done.
    while (!onLoadUpdate.empty())
        for (const auto& listener : std::exchange(onLoadUpdate, {}))
            if (listener(1); !IsCurrent(load)) co_return;
    objectsLoad = NoLoad;
    TellLoaded();
}

void SceneAsset::Unload() {
    RoutineManager::Singleton().RemoveRoutine(std::exchange(objectsTask, RoutineManager::NoTask));
    objectsLoad = NoLoad;
    SceneLoader::Unload(sceneName);
    BundleAsset::Unload();
}

std::int64_t SceneAsset::ReferenceCount() const {
    const bool isInUse = IsMakingObjects() || SceneLoader::IsLoaded(sceneName);
    return BundleAsset::ReferenceCount() + (isInUse ? 1 : 0);
}
