/*
 * Collects the mesh parts under a root once, at creation, and gives them one material then and on
 * each later change.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

void SkinnedMeshRenderer::Describe(Fields& fields) {
    root = Object().Parent();
    fields("root", root)("material", material);
}

void SkinnedMeshRenderer::OnCreate() {
    if (root) parts = root->GetAllInChildren<MeshRenderer>(Inactive::Include);
    // Parts with materials of their own leave the list before the first dressing, so it passes
    // them by.
    std::erase_if(parts, [](const MeshRenderer* part) { return !part->materials.empty(); });
    SetSharedMaterial(material);
}

void SkinnedMeshRenderer::SetSharedMaterial(Asset<Material> newMaterial) {
    material = std::move(newMaterial);
    for (MeshRenderer* part : parts)
        if (part) part->SetSharedMaterial(material);
}

}  // namespace engine
