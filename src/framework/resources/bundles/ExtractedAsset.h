#pragma once

#include "framework/core/StringExtension.h"
#include "framework/resources/bundles/AssetManager.h"

/// The kinds that take one `T` out of their bundle and then release the bundle.
template <class T>
class ExtractedAsset : public BundleAsset {
public:
    ExtractedAsset(AssetManager& creator, const std::string& name, const std::string& prefix, bool hasDeps = false)
        : BundleAsset(creator, prefix + StringExtension::toLower(name),
                      hasDeps ? "dep_" + StringExtension::toLower(name) : ""),
          name(name) {}

    const engine::Asset<T>& GetAsset() const { return asset; }
    std::any GetMainAsset() const override { return asset; }

    /// Only once loaded: during a load it does nothing, and the load goes on.
    void Unload() override {
        if (ResState() != AssetLoadingState::Loaded) return;
        asset = nullptr;
        BundleAsset::Unload();
    }

private:
    virtual engine::Asset<T> Extract(const engine::Bundle& from) const { return from.LoadAsset<T>(name); }

    void OnLoadCmp() override {
        if (bundle) asset = Extract(*bundle);
        ReleaseBundle();
        BundleAsset::OnLoadCmp();
    }

    std::string name;
    engine::Asset<T> asset;
};
