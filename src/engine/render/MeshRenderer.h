#pragma once

#include <string_view>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Draws a mesh at its object's pose. Materials are shared; what one renderer shows differently is set on it.
class MeshRenderer final : public Component {
public:
    Asset<Mesh> mesh;
    /// One for each slot of the mesh. Slots beyond the list take its last material; an empty entry is plain white.
    std::vector<Asset<Material>> materials;
    Color color;           ///< Multiplies the material's.
    Vec2 textureOffset{};  ///< In tiles.
    /// Otherwise it moves with the object. Floors that overlap then show the same pattern, and do not flicker.
    bool isTextureInWorld = false;

    void Describe(Fields& fields) override;

    /// Makes it the only one.
    void SetSharedMaterial(Asset<Material> material);
    const Material& MaterialAt(int slot) const;

    /// "_cutoff": 0 is whole, 1 is dissolved away. "_FlowValue": 1 is empty, 0 is filled with the flow colour.
    /// Any other name is ignored, and reads as 0.
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

private:
    friend class DrawList;

    float cutoff = 0;
    float flowValue = 1;
};

}  // namespace engine
