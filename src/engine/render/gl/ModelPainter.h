#pragma once

#include <optional>
#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// Draws the meshes of a draw list, all like copies in one call.
class ModelPainter {
public:
    /// Before the other two.
    void Prepare(const DrawList& list);
    void DrawSolid(const View& view) { Draw(0, solidCount, view); }
    void DrawSeeThrough(const View& view) { Draw(solidCount, models.size(), view); }

private:
    void Draw(std::size_t begin, std::size_t end, const View& view);
    void UseMaterial(const DrawList::Model& model, const View& view);
    void DrawCopies(std::size_t first, std::size_t count);

    std::span<const DrawList::Model> models;
    std::size_t solidCount = 0;
    std::vector<DrawList::Instance> inOrder;
    Gl::Buffer instances;
    std::optional<Gl::Program> programs[2][2];  ///< By texture and effects; compiled when first needed.
};

}  // namespace engine
