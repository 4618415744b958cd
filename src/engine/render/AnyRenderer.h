#pragma once

#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class MeshRenderer;
class SkinnedMeshRenderer;

/// A renderer of either kind: one mesh, or a figure of moving parts dressed in one material. Content names the object
/// that carries it, as for any reference.
class AnyRenderer {
public:
    AnyRenderer() = default;
    AnyRenderer(MeshRenderer* mesh);
    AnyRenderer(SkinnedMeshRenderer* skinned);
    /// Its mesh renderer, or else its skinned one; empty when it has neither.
    static AnyRenderer Of(const SceneObject& object);

    explicit operator bool() const { return Mesh() || Skinned(); }
    MeshRenderer* Mesh() const { return mesh.Get(); }
    SkinnedMeshRenderer* Skinned() const { return skinned.Get(); }

    /// What it shows: a mesh renderer's first material, or the figure's. Plain white when it has none, or is empty.
    const Material& Look() const;
    /// Makes it the only material, of every part of a figure too. Nothing when it is empty.
    void SetSharedMaterial(Asset<Material> material) const;

private:
    Ref<MeshRenderer> mesh;
    Ref<SkinnedMeshRenderer> skinned;
};

void ReadValue(const Fields& fields, const Json& json, AnyRenderer& renderer);

}  // namespace engine
