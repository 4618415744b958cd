#pragma once

#include "framework/resources/bundles/SceneAsset.h"

/// Loads scenes from bundles.
class SceneAssetManager : public AssetManagerOf<SceneAsset, SceneAssetManager> {
public:
    /// Refuses: scenes load with `LoadScene`.
    BundleAsset* Load(const std::string& name) override;
    /// A scene that is loaded already is unloaded first; one whose objects are still being made is waited for.
    void LoadScene(const std::string& name, engine::Delegate<void(float)> onProcessUpdate, engine::Action OnComplete,
                   engine::SceneMode mode);
};
