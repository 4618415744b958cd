#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Immortal.h"
#include "framework/resources/ResourceType.h"
#include "framework/resources/bundles/BundleAsset.h"

/// Keeps one `BundleAsset` for each name of one kind of content. Names match without regard to case.
/// A name that would lead out of the bundle folders is refused with a log line and gives nothing.
class AssetManager : public engine::Tracked {
public:
    static void AddResourceMgr(ResourceType type, AssetManager& manager);
    /// Nothing until that kind's manager is first used.
    static AssetManager* getResourceMgr(ResourceType type);
    static void UnloadAllUnusedAsset();

    BundleAsset* getOrCreateResourceRefObj(const std::string& name);
    BundleAsset* GetAsset(const std::string& name) const;
    bool IsAssetLoaded(const std::string& name) const;

    virtual BundleAsset* Load(const std::string& name);
    /// `callback` is a `BundleAsset::Callback` or a `BundleAsset::MainAssetCallback`.
    template <class Callback>
    BundleAsset* AsyncLoad(const std::string& name, Callback callback) {
        BundleAsset* asset = getOrCreateResourceRefObj(name);
        if (asset) asset->AsyncLoad(std::move(callback));
        return asset;
    }

    // An unknown name is ignored.
    void addRef(const std::string& name);
    void RemoveRef(const std::string& name);
    void Unload(const std::string& name);
    /// Unloads the loaded assets that nobody holds. One still loading has no holder yet, and is left: unloading it
    /// would cancel its load and drop the callbacks that wait for it.
    void UnloadUnreferencedResources();

private:
    virtual std::unique_ptr<BundleAsset> MakeAsset(const std::string& name) = 0;

    std::map<std::string, std::unique_ptr<BundleAsset>> assets;
};

/// The manager of the asset class `Kind`, which says its `Type` and is made from its manager and its name.
/// A manager with more to do derives from this with itself as `Manager`, so that `Singleton` gives that one.
template <class Kind, class Manager = void>
class AssetManagerOf : public AssetManager {
public:
    using Self = std::conditional_t<std::is_void_v<Manager>, AssetManagerOf, Manager>;

    AssetManagerOf() { AddResourceMgr(Kind::Type, *this); }
    static Self& Singleton() { return engine::Immortal<Self>(); }

private:
    std::unique_ptr<BundleAsset> MakeAsset(const std::string& name) override {
        return std::make_unique<Kind>(*this, name);
    }
};
