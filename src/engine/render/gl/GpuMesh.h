#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/gl/Gl.h"

namespace engine {

/// The driver's copy of a mesh. It feeds the attributes below `FirstFreeAttribute`.
class GpuMesh {
public:
    static constexpr GLuint FirstFreeAttribute = 3;

    explicit GpuMesh(const Mesh& mesh);

    /// Makes the copy first if there is none.
    static void Bind(const Mesh& mesh);

private:
    Gl::VertexArray layout;
    Gl::Buffer vertices;
    Gl::Buffer indices;
};

}  // namespace engine
