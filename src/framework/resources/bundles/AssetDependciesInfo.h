#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipSet.h"
#include "engine/resources/Assets.h"

/// The meshes and clips that a bundle's model needs, as authored. Nothing reads it.
struct AssetDependciesInfo {
    std::vector<std::string> meshAssets;
    std::vector<engine::Asset<engine::ClipSet>> aniClips;

    static AssetDependciesInfo FromJson(const engine::Json& json) {
        AssetDependciesInfo info;
        engine::Fields fields(json);
        fields("meshAssets", info.meshAssets)("aniClips", info.aniClips);
        fields.RejectUnknown();
        return info;
    }
};
