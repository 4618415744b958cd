#pragma once

#include "engine/scene/SceneLoader.h"
#include "framework/resources/bundles/AssetManager.h"

/// A scene in a bundle. It loads only asynchronously: first its bundles, then its objects.
class SceneAsset : public BundleAsset {
public:
    static constexpr ResourceType Type = ResourceType::Scene;

    /// Set by the load that starts; a load that joins it leaves it, since the objects may have begun in it.
    engine::SceneMode mode = engine::SceneMode::Additive;

    SceneAsset(AssetManager& creator, const std::string& name);

    /// Told the progress, 0..1, until the load is complete.
    void AddLoadUpdateCall(engine::Delegate<void(float)> call);

    /// Its bundles are in and its objects are being made, or their last report is being told: the asset counts as
    /// loaded, and a further load joins this one. Once the callers are being told that it is done, it stands.
    bool IsMakingObjects() const { return objectsLoad != NoLoad && IsCurrent(objectsLoad); }

    void Load() override;
    /// Also ends the engine's load of its scene, whose objects go too, those still being made among them.
    void Unload() override;
    /// Its scene counts as a user while its objects load and while it stands, so that the sweep of unused assets
    /// leaves it.
    std::int64_t ReferenceCount() const override;

private:
    void OnLoadCmp() override;
    void DropWaiting() override;
    engine::Routine LoadObjects(LoadId load);
    /// Tells each listener in turn; false once one of them has ended the load.
    bool Report(LoadId load, float share);

    std::string sceneName;
    std::vector<engine::Delegate<void(float)>> onLoadUpdate;
    LoadId objectsLoad = NoLoad;  ///< The load whose objects are being made.
    RoutineManager::TaskId objectsTask = RoutineManager::NoTask;
};
