/*
 * Defines two extracted assets over the same engine template type; they differ in their resource
 * type and in the string handed to the base, "m_" for models and "eft_" for effects. Each gets its
 * own manager by instantiating `AssetManagerOf`.
 */
#pragma once

#include "engine/resources/Template.h"
#include "framework/resources/bundles/ExtractedAsset.h"

/// The object template of a model.
struct ModelAsset : ExtractedAsset<engine::Template> {
    static constexpr ResourceType Type = ResourceType::Model;
    ModelAsset(AssetManager& creator, const std::string& name) : ExtractedAsset(creator, name, "m_", true) {}
};

/// The object template of an effect.
struct EffectAsset : ExtractedAsset<engine::Template> {
    static constexpr ResourceType Type = ResourceType::Effect;
    EffectAsset(AssetManager& creator, const std::string& name) : ExtractedAsset(creator, name, "eft_", true) {}
};

using ModelAssetManager = AssetManagerOf<ModelAsset>;
using EffectAssetManager = AssetManagerOf<EffectAsset>;
