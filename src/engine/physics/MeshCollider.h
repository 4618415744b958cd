#pragma once

#include "engine/physics/Collider.h"
#include "engine/resources/Assets.h"

namespace engine {

class Mesh;

/// The triangles of a mesh, or the convex hull around them. Without a mesh of its own it takes that of its object's
/// renderer, and without that it touches nothing.
class MeshCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    void SetConvex(bool convex);

private:
    void Form(Shape& shape, Vec3 scale) const override;

    Asset<Mesh> mesh;
    bool isConvex = false;
};

}  // namespace engine
