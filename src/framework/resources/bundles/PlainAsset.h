#pragma once

#include "framework/core/StringExtension.h"
#include "framework/resources/bundles/AssetManager.h"

/// The kinds whose main asset is the bundle itself: it stays open, and templates reach its files by path.
template <ResourceType Kind, const char* Prefix>
struct PlainAsset : BundleAsset {
    static constexpr ResourceType Type = Kind;
    PlainAsset(AssetManager& creator, const std::string& name)
        : BundleAsset(creator, Prefix + StringExtension::toLower(name)) {}
};

inline constexpr char SpritePrefix[] = "sp_";
inline constexpr char MeshPrefix[] = "ms_";
inline constexpr char AnimationClipPrefix[] = "c_";

using SpriteAsset = PlainAsset<ResourceType::Sprite, SpritePrefix>;
using MeshAsset = PlainAsset<ResourceType::Mesh, MeshPrefix>;
using AnimationClipAsset = PlainAsset<ResourceType::AnimationClip, AnimationClipPrefix>;

using SpriteAssetManager = AssetManagerOf<SpriteAsset>;
using MeshAssetManager = AssetManagerOf<MeshAsset>;
using AnimationClipAssetManager = AssetManagerOf<AnimationClipAsset>;
