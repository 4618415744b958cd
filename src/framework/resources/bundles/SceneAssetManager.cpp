#include "framework/resources/bundles/SceneAssetManager.h"

using namespace engine;

BundleAsset* SceneAssetManager::Load(const std::string&) {
    Log::Error("Load scene error,use LoadScene function!!");
    return nullptr;
}

void SceneAssetManager::LoadScene(const std::string& name, Delegate<void(float)> onProcessUpdate, Action OnComplete,
                                  SceneMode mode) {
    auto* scene = static_cast<SceneAsset*>(getOrCreateResourceRefObj(name));
    if (!scene) return;
    if (scene->ResState() == AssetLoadingState::Loaded && !scene->IsMakingObjects()) scene->Unload();
    // A load that joins one under way takes its mode: its objects may have begun in it.
    if (scene->ResState() == AssetLoadingState::Unload) scene->mode = mode;
    scene->AddLoadUpdateCall(std::move(onProcessUpdate));
    scene->AsyncLoad(BundleAsset::Callback(OnComplete.GetOwner(), [OnComplete](BundleAsset&) { OnComplete(); }));
}
