/*
 * Draws the models of a list with one call for each run of like neighbours. Prepare lays out the
 * instances in the order of the models and uploads them once; Draw walks a range, sets up the
 * material of a run's first model and draws the run from its part of that buffer. The models are
 * only a view of the list, which must not change between Prepare and the draws.
 */
#include "engine/render/gl/ModelPainter.h"

#include <algorithm>

#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ModelShaders.h"

namespace engine {
namespace {

/// Its dot product with a point runs from 0 at the back of the mesh to 1 at its front.
glm::vec4 PlaneAlong(const Mesh& mesh) {
    // A mesh from z -2 to 2 gives a slope of 1/4 and an offset of 0.5, so z 1 yields 0.75. The
    // lower limit keeps a flat mesh from dividing by zero.
    return glm::vec4(Forward, -mesh.low.z) / std::max(mesh.high.z - mesh.low.z, 1e-4f);
}

/// Multiplies what is behind, each pixel once.
void UseShading(bool isOn) {
    Gl::Enable(GL_STENCIL_TEST, isOn);
    // The shader's colour is already multiplied by its opacity a, so what is behind is scaled by 1
    // - a + a * colour: 0.6 at opacity 0.5 leaves 0.8 of it.
    if (Gl::IsLive()) glBlendFunc(isOn ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void ModelPainter::Prepare(const DrawList& list) {
    models = list.models;
    // The count doubles as the index where see-through models begin, so the list must have its
    // opaque models first.
    solidCount =
        std::ranges::count(models, SurfaceBlend::Opaque, [](const auto& model) { return model.material->blend; });
    inOrder.clear();
    for (const DrawList::Model& model : models) inOrder.push_back(list.instances[model.instance]);
    Gl::Fill(GL_ARRAY_BUFFER, instances, inOrder, GL_STREAM_DRAW);
}

void ModelPainter::Draw(std::size_t begin, std::size_t end, const View& view) {
    if (!Gl::IsLive()) return;
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // The first shade on a pixel sets the mark, and a marked pixel takes no more. This acts only
    // while UseShading has the stencil test on.
    glStencilFunc(GL_NOTEQUAL, Gl::Shaded, Gl::Shaded);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Models A A B give runs of 2 and 1. A model must be like itself, or next would never move
    // past first.
    for (std::size_t first = begin, next = begin; first < end; first = next) {
        while (next < end && models[next].IsLike(models[first])) ++next;
        UseMaterial(models[first], view);
        DrawCopies(first, next - first);
    }
    if (!Gl::IsLive()) return;
    // Sprites need culling off and plain blending. The depth test stays on for the shadows and
    // particles that follow; ScenePainter::Draw ends it.
    glDisable(GL_CULL_FACE);
    UseShading(false);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
}

void ModelPainter::UseMaterial(const DrawList::Model& model, const View& view) {
    const Material& material = *model.material;
    const bool isSolid = material.blend == SurfaceBlend::Opaque;
    if (!Gl::IsLive()) return;
    glDepthMask(isSolid);
    Gl::Enable(GL_BLEND, !isSolid);
    UseShading(material.blend == SurfaceBlend::Shade);
    if (material.texture) GpuTexture::Bind(*material.texture, GpuTexture::Edges::Repeat);

    auto& program = programs[material.texture != nullptr][model.hasEffects];
    if (!Gl::IsLive()) return;
    if (!program) {
        const std::string defines =
            std::string(material.texture ? "#define TEXTURED\n" : "") + (model.hasEffects ? "#define EFFECTS\n" : "");
        program.emplace(defines, ModelShaders::Vertex, ModelShaders::Fragment);
    }
    program->Use();
    program->Set("worldToClip", view.worldToClip);
    program->Set("eye", glm::vec4(view.eye, 1));
    program->Set("fogPlane", view.fogPlane);
    program->Set("fogColor", view.fogColor);
    program->Set("materialColor", material.color);
    program->Set("coat", material.coat);
    program->Set("rim", material.rim);
    program->Set("surface", glm::vec4(material.glow, material.gloss, 1 / material.tileSize, model.isTextureInWorld));
    program->Set("textureBlack", material.textureBlack);
    program->Set("textureWhite", material.textureWhite);
    // The shader takes the larger of this and the colour's own opacity, so an opaque material
    // comes out at 1 even if its texture has holes.
    program->Set("leastOpacity", glm::vec4(isSolid));
    if (!model.hasEffects) return;
    program->Set("flowColor", material.flowColor);
    program->Set("flowPlane", PlaneAlong(*model.mesh));
}

void ModelPainter::DrawCopies(std::size_t first, std::size_t count) {
    constexpr std::size_t Stride = sizeof(DrawList::Instance);
    const DrawList::Model& model = models[first];
    GpuMesh::Bind(*model.mesh);
    if (!Gl::IsLive()) return;
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Each vec4 of an instance is one attribute; the shader reads them as toWorld at 3 to 5, tint
    // at 6 and extras at 7. The offset starts at the run's first instance, and the divisor moves
    // on once for each copy instead of each vertex.
    for (GLuint i = 0; i < Stride / sizeof(glm::vec4); ++i) {
        Gl::Attribute(GpuMesh::FirstFreeAttribute + i, 4, GL_FLOAT, Stride, first * Stride + i * sizeof(glm::vec4));
        glVertexAttribDivisor(GpuMesh::FirstFreeAttribute + i, 1);
    }

    if (!Gl::IsLive()) return;
    const Mesh::Slot slot = model.mesh->slots[model.slot];
    const auto copies = static_cast<int>(count);
    glDrawElementsInstanced(GL_TRIANGLES, slot.count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(slot.first * sizeof(std::uint32_t)), copies);
    Gl::CountDraw(slot.count / 3 * copies);
}

}  // namespace engine
