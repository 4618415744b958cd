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
    asyncLoadProcess = {this, [this](float share) { onLoadUpdate(share * BundleShare); }};
}

void SceneAsset::Load() { Log::Error("scene res sync Load error!!"); }

void SceneAsset::OnLoadCmp() {
    if (!IsMakingObjects()) objectsTask = RoutineManager::Singleton().AddRoutine(LoadObjects(), this);
}

void SceneAsset::DropWaiting() {
    BundleAsset::DropWaiting();
    onLoadUpdate.Clear();
}

Routine SceneAsset::LoadObjects() {
    const auto report = [this](float share) { onLoadUpdate(BundleShare + share * ObjectsShare); };
    Routine loading = SceneLoader::LoadAsync(sceneName, mode, {this, report});
    while (loading.Advance()) co_yield loading.Waiting();

    objectsTask = RoutineManager::NoTask;
    ReleaseBundle();
    Assets::UnloadUnused();
    if (!Scene::Find(sceneName)) Log::Error("得到场景root失败;{}", sceneName);
    std::exchange(onLoadUpdate, {})(1);
    BundleAsset::OnLoadCmp();
}

void SceneAsset::Unload() {
    RoutineManager::Singleton().RemoveRoutine(std::exchange(objectsTask, RoutineManager::NoTask));
    SceneLoader::Unload(sceneName);
    BundleAsset::Unload();
}

std::int64_t SceneAsset::ReferenceCount() const {
    const bool isInUse = IsMakingObjects() || SceneLoader::IsLoaded(sceneName);
    return BundleAsset::ReferenceCount() + (isInUse ? 1 : 0);
}
