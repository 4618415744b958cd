#pragma once

#include "framework/resources/bundles/SceneAsset.h"

/// Loads scenes from bundles.
class SceneAssetManager : public AssetManagerOf<SceneAsset, SceneAssetManager> {
public:
    /// Refuses: scenes load with `LoadScene`.
    BundleAsset* Load(const std::string& name) override;
    /// A scene that stands is unloaded first. A scene still loading is waited for, in the mode its load began with.
    void LoadScene(const std::string& name, engine::Delegate<void(float)> onProcessUpdate, engine::Action OnComplete,
                   engine::SceneMode mode);
};
