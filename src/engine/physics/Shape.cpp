/*
 * Builds a collider's geometry both as Bullet's collision shape and as plain data for bounds,
 * triangle lists and point tests. Except for an empty shape, making one sets the extent along with
 * the kind, and a capsule's radius and half axis are read back from that extent. Data of a former
 * kind may stay behind, so the kind decides what counts.
 */
#include "engine/physics/Shape.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

constexpr float BoxMargin = 0.01f;

}  // namespace

void Shape::MakeBox(Vec3 halfExtents) {
    // Bullet takes the margin out of the half extents, so a thinner box would get a core of
    // negative size. A half extent of 0.004 becomes 0.01.
    halfExtents = glm::max(halfExtents, Vec3(BoxMargin));
    kind = Kind::Box;
    extent = {-halfExtents, halfExtents};
    box.emplace(ToBullet(halfExtents)).setMargin(BoxMargin);
}

void Shape::MakeCapsule(float radius, float halfAxis) {
    const Vec3 half{radius, halfAxis + radius, radius};
    kind = Kind::Capsule;
    extent = {-half, half};
    // Bullet's height runs between the centres of the two ends: radius 0.3 and half axis 0.6 give
    // 1.2 here, but 0.9 for `half.y`.
    capsule.emplace(radius, 2 * halfAxis);
}

void Shape::MakeHull(const std::vector<Vec3>& points) {
    if (points.empty()) return MakeNone();
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);

    triangles.clear();
    hullFaces.clear();
    const auto corner = [&](int index) { return FromBullet(hull.vertices[index]); };
    for (int face = 0; face < hull.faces.size(); ++face) {
        const auto* first = &hull.edges[hull.faces[face]];
        const Vec3 a = corner(first->getSourceVertex());
        Vec3 normal = Zero;
        // Fans out from corner a: a square face gives (a, b, c) and (a, c, d), and the walk stops
        // before the edge that leads back to a.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getNextEdgeOfFace() != first;
             edge = edge->getNextEdgeOfFace()) {
            const Vec3 b = corner(edge->getSourceVertex());
            const Vec3 c = corner(edge->getTargetVertex());
            triangles.insert(triangles.end(), {a, b, c});
            normal += Cross(b - a, c - a);
        }
        hullFaces.push_back({Normalized(normal), Dot(Normalized(normal), a)});
    }
    if (triangles.empty()) return MakeNone();

    kind = Kind::Hull;
    meshShape = std::make_unique<btConvexHullShape>(hull.vertices[0].m_floats, hull.vertices.size());
    // Any margin would swell the hull beyond the triangles and planes kept for it.
    meshShape->setMargin(0);
    Measure();
}

void Shape::MakeTriangles(std::vector<Vec3> corners) {
    if (corners.empty()) return MakeNone();
    kind = Kind::Triangles;
    triangles = std::move(corners);
    // The old mesh shape refers to `triangleData`, so it has to go before that is replaced.
    meshShape.reset();
    triangleData = std::make_unique<btTriangleMesh>();
    // The number of corners has to be a multiple of three, since each round reads three.
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        triangleData->addTriangle(ToBullet(triangles[i]), ToBullet(triangles[i + 1]), ToBullet(triangles[i + 2]));
    meshShape = std::make_unique<btBvhTriangleMeshShape>(triangleData.get(), true);
    Measure();
}

void Shape::Measure() {
    extent = {};
    for (const Vec3 corner : triangles) extent = extent.With({corner, corner});
}

bool Shape::HullContains(Vec3 point) const {
    // A point on a face counts as inside. The planes are brought up to date only by making a hull.
    return std::ranges::all_of(hullFaces,
                               [point](const Plane& face) { return Dot(face.normal, point) <= face.offset; });
}

void Shape::AppendTriangles(std::vector<Vec3>& into) const {
    if (Is(Kind::None)) return;
    if (Is(Kind::Hull) || Is(Kind::Triangles)) {
        into.insert(into.end(), triangles.begin(), triangles.end());
        return;
    }
    // Each round makes the two faces across one axis from two triangles each, 36 corners in all.
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 out = Zero, u = Zero, v = Zero;
        out[axis] = extent.high[axis];
        u[(axis + 1) % 3] = extent.high[(axis + 1) % 3];
        v[(axis + 2) % 3] = extent.high[(axis + 2) % 3];
        for (const Vec3 face : {out, -out})
            into.insert(into.end(),
                        {face - u - v, face + u - v, face + u + v, face - u - v, face + u + v, face - u + v});
    }
}

const btCollisionShape& Shape::Bullet() const {
    if (Is(Kind::Box)) return *box;
    if (Is(Kind::Capsule)) return *capsule;
    return *meshShape;
}

Bounds PlacedShape::WorldBounds() const {
    if (shape->Is(Shape::Kind::None)) return {};
    if (shape->Is(Shape::Kind::Capsule)) {
        // Lying along x with half axis 0.6 and radius 0.3, it reaches {0.9, 0.3, 0.3}.
        const Vec3 half = glm::abs(rotation * (Up * shape->HalfAxis())) + shape->Radius();
        return {position - half, position + half};
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 middle = position + axes * shape->Extent().Center();
    const Vec3 size = (shape->Extent().high - shape->Extent().low) / 2.0f;
    // Each turned axis adds its share: half sizes of 1, turned 45 degrees about y, reach about
    // {1.41, 1, 1.41}.
    const Vec3 half = glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z;
    return {middle - half, middle + half};
}

}  // namespace engine
