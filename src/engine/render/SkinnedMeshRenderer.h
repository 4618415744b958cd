#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class MeshRenderer;

/// Dresses a figure that is made of separately moving parts in one material.
class SkinnedMeshRenderer final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSharedMaterial(Asset<Material> newMaterial);
    const Asset<Material>& SharedMaterial() const { return material; }

private:
    void OnCreate() override;

    Ref<SceneObject> root;
    Asset<Material> material;
    /// Those that the template put under `root` with no material of their own; so not a weapon taken up later.
    std::vector<Ref<MeshRenderer>> parts;
};

}  // namespace engine
