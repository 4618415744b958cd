#pragma once

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/Bounds.h"

namespace engine {

/// The geometry of a collider around its centre, at the size it has in the world.
class Shape {
public:
    enum class Kind { None, Box, Capsule, Hull, Triangles };

    // A box or a capsule is made without allocating, so its size may be animated.
    void MakeNone() { kind = Kind::None; }
    void MakeBox(Vec3 halfExtents);
    void MakeCapsule(float radius, float halfAxis);
    void MakeHull(const std::vector<Vec3>& points);
    /// Three corners for each triangle.
    void MakeTriangles(std::vector<Vec3> corners);

    bool Is(Kind other) const { return kind == other; }
    const Bounds& Extent() const { return extent; }
    float Radius() const { return extent.high.x; }
    /// From a capsule's centre to the centre of either end.
    float HalfAxis() const { return extent.high.y - extent.high.x; }
    bool HullContains(Vec3 point) const;

    /// A capsule gives the box around it.
    void AppendTriangles(std::vector<Vec3>& into) const;
    /// Not for `Kind::None`.
    const btCollisionShape& Bullet() const;

private:
    struct Plane {
        Vec3 normal;
        float offset;
    };

    void Measure();

    Kind kind = Kind::None;
    Bounds extent;
    std::optional<btBoxShape> box;
    std::optional<btCapsuleShape> capsule;

    std::vector<Vec3> triangles;
    std::vector<Plane> hullFaces;
    std::unique_ptr<btTriangleMesh> triangleData;
    std::unique_ptr<btCollisionShape> meshShape;
};

/// A shape at a place in the world.
struct PlacedShape {
    const Shape* shape = nullptr;
    Vec3 position = Zero;
    Quat rotation = Unturned;

    /// Turned about y at most.
    bool IsUpright() const { return rotation.x * rotation.x + rotation.z * rotation.z < 1e-7f; }
    Bounds WorldBounds() const;
};

}  // namespace engine
