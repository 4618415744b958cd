/*
 * Uploads a mesh on its first bind and keeps the copy in the mesh itself, so that later binds only
 * select its vertex array.
 */
#include "engine/render/gl/GpuMesh.h"

namespace engine {

GpuMesh::GpuMesh(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    // Bound first, because the vertex array records the index buffer and the attribute sources set
    // below.
    glBindVertexArray(layout);
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
    Gl::Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
    Gl::Attribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::Attribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));  // With the glow that follows it.
    Gl::Attribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
}

void GpuMesh::Bind(const Mesh& mesh) {
    if (!Gl::IsLive()) return;
    if (!mesh.gpu) mesh.gpu = std::make_shared<GpuMesh>(mesh);
    glBindVertexArray(mesh.gpu->layout);
}

}  // namespace engine
