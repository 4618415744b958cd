#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/resources/bundles/ExtractedAsset.h"

/// The first clip of a sound bundle, whatever its name. Users take it with `GetAsset`.
class AudioAsset : public ExtractedAsset<engine::AudioClip> {
public:
    static constexpr ResourceType Type = ResourceType::Audio;

    AudioAsset(AssetManager& creator, const std::string& name) : ExtractedAsset(creator, name, "snd_") {}

    std::any GetMainAsset() const override { return BundleAsset::GetMainAsset(); }

private:
    engine::Asset<engine::AudioClip> Extract(const engine::Bundle& from) const override {
        const auto clips = from.LoadAll<engine::AudioClip>();
        return clips.empty() ? nullptr : clips.front();
    }
};
