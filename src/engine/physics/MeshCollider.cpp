/*
 * Builds a collider's shape from mesh data, either as a hull around the vertices or as the
 * triangles themselves.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/Shape.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void MeshCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("mesh", mesh)("isConvex", isConvex);
}

void MeshCollider::SetConvex(bool convex) {
    if (convex == isConvex) return;
    isConvex = convex;
    // The two kinds are built differently, so the shape has to be formed again.
    Reshape();
}

void MeshCollider::Form(Shape& shape, Vec3 scale) const {
    const MeshRenderer* renderer = Object().Get<MeshRenderer>();
    // The collider's own mesh goes before the renderer's.
    const Mesh* source = mesh ? mesh.get() : renderer ? renderer->mesh.get() : nullptr;
    if (!source) return shape.MakeNone();

    std::vector<Vec3> points;
    if (isConvex) {
        for (const Mesh::Vertex& vertex : source->vertices) points.push_back(vertex.position * scale);
        shape.MakeHull(points);
    } else {
        // Indices are resolved into plain corners, three for each triangle, with the scale already
        // in them.
        for (const std::uint32_t index : source->indices) points.push_back(source->vertices[index].position * scale);
        shape.MakeTriangles(std::move(points));
    }
}

}  // namespace engine
