/*
 * Reads a mesh renderer's fields from content, finds the material for a slot, and gives access by
 * name to its two effect values.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Immortal.h"

namespace engine {
namespace {

// These names serve both as keys in content and as the names that `SetFloat` and `GetFloat` know.
constexpr std::string_view Cutoff = "_cutoff";
constexpr std::string_view FlowValue = "_FlowValue";

}  // namespace

void MeshRenderer::Describe(Fields& fields) {
    Asset<Material> only;
    fields("mesh", mesh)("material", only)("materials", materials)("color", color);
    fields("isTextureInWorld", isTextureInWorld)(Cutoff, cutoff)(FlowValue, flowValue);
    // The single "material" is a short form that is not stored by itself; when given, it replaces
    // whatever "materials" held.
    if (only) SetSharedMaterial(only);
}

void MeshRenderer::SetSharedMaterial(Asset<Material> material) { materials.assign(1, material); }

const Material& MeshRenderer::MaterialAt(int slot) const {
    // A slot past the end takes the last entry: with 2 materials, slot 5 reads entry 1. The test
    // for an empty list comes first because `size() - 1` would wrap round.
    const Material* material =
        materials.empty() ? nullptr : materials[std::min<std::size_t>(slot, materials.size() - 1)].get();
    return material ? *material : Immortal<Material>();
}

void MeshRenderer::SetFloat(std::string_view name, float value) {
    if (name == Cutoff) cutoff = value;
    if (name == FlowValue) flowValue = value;
}

float MeshRenderer::GetFloat(std::string_view name) const {
    return name == Cutoff ? cutoff : name == FlowValue ? flowValue : 0;
}

}  // namespace engine
