/*
 * Lets callers treat a mesh renderer and a skinned one alike. Each call goes to the mesh renderer
 * if there is one, else to the skinned one; with neither, reads give a default material and writes
 * do nothing.
 */
#include "engine/render/AnyRenderer.h"

#include "engine/core/Immortal.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

AnyRenderer::AnyRenderer(MeshRenderer* mesh) : mesh(mesh) {}

AnyRenderer::AnyRenderer(SkinnedMeshRenderer* skinned) : skinned(skinned) {}

AnyRenderer AnyRenderer::Of(const SceneObject& object) {
    if (auto* mesh = object.Get<MeshRenderer>()) return mesh;
    return object.Get<SkinnedMeshRenderer>();
}

const Material& AnyRenderer::Look() const {
    if (Mesh()) return Mesh()->MaterialAt(0);
    const Material* figure = Skinned() ? Skinned()->SharedMaterial().get() : nullptr;
    return figure ? *figure : Immortal<Material>();
}

void AnyRenderer::SetSharedMaterial(Asset<Material> material) const {
    if (Mesh())
        Mesh()->SetSharedMaterial(std::move(material));
    else if (Skinned())
        Skinned()->SetSharedMaterial(std::move(material));
}

void ReadValue(const Fields& fields, const Json& json, AnyRenderer& renderer) {
    // Assigned before the test, so `renderer` is already empty when the failure is reported.
    renderer = AnyRenderer::Of(ResolvePath(fields, json));
    if (!renderer) json.Fail("\"" + json.Text() + "\" has no MeshRenderer or SkinnedMeshRenderer");
}

}  // namespace engine
