/*
 * Defines the extracted asset that holds an engine texture, passing "t_" to its base, and the
 * manager type for it.
 */
#pragma once

#include "engine/render/Texture.h"
#include "framework/resources/bundles/ExtractedAsset.h"

/// One picture.
struct TextureAsset : ExtractedAsset<engine::Texture> {
    static constexpr ResourceType Type = ResourceType::Texture;
    TextureAsset(AssetManager& creator, const std::string& name) : ExtractedAsset(creator, name, "t_") {}
};

using TextureAssetManager = AssetManagerOf<TextureAsset>;
