#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

struct MaterialTextureInfo {
    std::string attribute = "texture";
    std::string texName;

    void Describe(engine::Fields& fields) {
        fields("attribute", attribute).Required("texName", texName);
        fields.Check(attribute == "texture", "a material's only texture attribute is \"texture\"");
    }
};

struct MaterialAllTextureInfo {
    std::string material;  ///< Its name in the dependency bundle.
    std::vector<MaterialTextureInfo> matTexInfos;

    void Describe(engine::Fields& fields) { fields.Required("material", material)("matTexInfos", matTexInfos); }
};

/// What else has to be loaded with a dependency bundle. It lies in that bundle, under the bundle's own name.
struct DependciesInfo {
    std::vector<MaterialAllTextureInfo> allMatDepInfos;
    std::vector<std::string> allSpriteDeps;
    std::vector<std::string> allMeshDeps;
    std::vector<std::string> allAniClipDeps;
    int depCount = 0;  ///< How many loads that makes, for the progress.

    static DependciesInfo FromJson(const engine::Json& json) {
        DependciesInfo info;
        engine::Fields fields(json);
        fields("allMatDepInfos", info.allMatDepInfos)("allSpriteDeps", info.allSpriteDeps);
        fields("allMeshDeps", info.allMeshDeps)("allAniClipDeps", info.allAniClipDeps)("depCount", info.depCount);
        fields.Check(info.depCount >= 0, "\"depCount\" cannot be negative");
        fields.RejectUnknown();
        return info;
    }
};
