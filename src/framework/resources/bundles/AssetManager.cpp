/*
 * Maps each resource kind to its manager, and within a manager each lowercased name to one asset.
 * Loading creates an entry on demand, while reference counting, unloading and queries only look up
 * existing ones. Unloading leaves the entry in the map, so pointers to the asset stay valid and a
 * later `Load` works on the same object.
 */
#include "framework/resources/bundles/AssetManager.h"

#include "framework/core/DictionaryEx.h"
#include "framework/core/StringExtension.h"
#include "framework/resources/bundles/IOTools.h"

using StringExtension::toLower;

namespace {

// Filled by the constructors of `AssetManagerOf`; the first manager registered for a kind stays.
std::map<ResourceType, engine::Ref<AssetManager>> resMgrMaps;

}  // namespace

void AssetManager::AddResourceMgr(ResourceType type, AssetManager& manager) {
    DictionaryEx::AddIfNotExist(&resMgrMaps, type, manager);
}

AssetManager* AssetManager::getResourceMgr(ResourceType type) { return DictionaryEx::Get(&resMgrMaps, type); }

void AssetManager::UnloadAllUnusedAsset() {
    for (const auto& [type, manager] : resMgrMaps) manager->UnloadUnreferencedResources();
}

BundleAsset* AssetManager::getOrCreateResourceRefObj(const std::string& name) {
    // Checked before the map is touched, so a refused name leaves no entry behind.
    if (!IOTools::IsSafeName(name)) return nullptr;
    auto& asset = assets[toLower(name)];
    // The key is lowercased but the asset is made with the caller's spelling: after "Hero", a
    // request for "hero" gets the asset made as "Hero".
    if (!asset) asset = MakeAsset(name);
    return asset.get();
}

BundleAsset* AssetManager::GetAsset(const std::string& name) const {
    const auto found = assets.find(toLower(name));
    return found == assets.end() ? nullptr : found->second.get();
}

bool AssetManager::IsAssetLoaded(const std::string& name) const {
    const BundleAsset* asset = GetAsset(name);
    // An asset still loading counts as not loaded.
    return asset && asset->ResState() == AssetLoadingState::Loaded;
}

BundleAsset* AssetManager::Load(const std::string& name) {
    BundleAsset* asset = getOrCreateResourceRefObj(name);
    if (asset) asset->Load();
    return asset;
}

void AssetManager::addRef(const std::string& name) {
    if (BundleAsset* asset = GetAsset(name)) asset->AddRef();
}

void AssetManager::RemoveRef(const std::string& name) {
    if (BundleAsset* asset = GetAsset(name)) asset->RemoveRef();
}

void AssetManager::Unload(const std::string& name) {
    if (BundleAsset* asset = GetAsset(name)) asset->Unload();
}

void AssetManager::UnloadUnreferencedResources() {
    for (const auto& [name, asset] : assets)
        if (asset->ReferenceCount() <= 0 && asset->ResState() == AssetLoadingState::Loaded) asset->Unload();
}
