#pragma once

#include "engine/scene/SceneLoader.h"
#include "framework/resources/bundles/AssetManager.h"

/// A scene in a bundle. It loads only asynchronously: first its bundles, then its objects.
class SceneAsset : public BundleAsset {
public:
    static constexpr ResourceType Type = ResourceType::Scene;

    engine::SceneMode mode = engine::SceneMode::Additive;

    SceneAsset(AssetManager& creator, const std::string& name);

    /// Told the progress, 0..1, until the load is complete.
    void AddLoadUpdateCall(engine::Delegate<void(float)> call) { onLoadUpdate.Add(std::move(call)); }

    /// Its bundles are in and its objects are being made: the asset counts as loaded, and a further load joins this
    /// one.
    bool IsMakingObjects() const { return objectsTask != RoutineManager::NoTask; }

    void Load() override;
    void Unload() override;
    /// Its scene counts as a user while its objects load and while it stands, so that the sweep of unused assets
    /// leaves it.
    std::int64_t ReferenceCount() const override;

private:
    void OnLoadCmp() override;
    void DropWaiting() override;
    engine::Routine LoadObjects();

    std::string sceneName;
    engine::Multicast<void(float)> onLoadUpdate;
    RoutineManager::TaskId objectsTask = RoutineManager::NoTask;
};
