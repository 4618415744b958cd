/*
 * Finds where two placed shapes come nearest: a point at the second, a normal from the second to
 * the first, and a gap that is negative in an overlap. Upright capsules have direct answers
 * against upright capsules, boxes and flat hull tops; other pairs go through Bullet's convex
 * search, triangle by triangle for a mesh. The pair is swapped beforehand if need be, so that a
 * mesh comes second, and the result is turned back. Footing then adjusts a touch with ground so
 * that a capsule stands as if on a flat foot.
 */
#include "engine/physics/Touch.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/BulletMath.h"

namespace engine {
namespace {

using enum Shape::Kind;

/// A capsule's flat foot, as a share of its radius.
constexpr float FootShare = 0.5f;
/// A foot this far below a floor's top is still lifted onto it.
constexpr float HighestStep = 0.05f;
/// An overhanging capsule feels the edge itself only once it has sunk this far: till then another floor may carry it.
constexpr float SinkBeforeEdge = 0.02f;
constexpr float Hair = 0.005f;

// The point crosses the gap to the other surface: at height 1 with the normal up and a gap of 0.2,
// it moves to 1.2 and the normal points down.
Touch Reversed(const Touch& touch) { return {touch.point + touch.normal * touch.gap, -touch.normal, touch.gap}; }

float SoleHeight(const PlacedShape& capsule) { return capsule.position.y + capsule.shape->Extent().low.y; }

// Crowds are upright capsules on level floors, and those pairs have exact answers that cost next to nothing.

Touch BetweenCapsules(const PlacedShape& one, const PlacedShape& other) {
    Vec3 offset = one.position - other.position;
    const float axes = one.shape->HalfAxis() + other.shape->HalfAxis();
    // Where the axes overlap in height, only the level distance counts. With half axes of 0.5
    // each, a height offset of 0.7 becomes 0 and one of 1.3 becomes 0.3.
    offset.y -= Clamp(offset.y, -axes, axes);
    const float distance = Length(offset);
    const Vec3 normal = distance > 1e-5f ? offset / distance : Right;
    return {other.position + normal * other.shape->Radius(), normal,
            distance - one.shape->Radius() - other.shape->Radius()};
}

Touch BetweenCapsuleAndBox(const PlacedShape& capsule, const PlacedShape& box) {
    const Vec3 center = Inverse(box.rotation) * (capsule.position - box.position);
    const Vec3 half = box.shape->Extent().high;
    // Stretching the box by the half axis lets the capsule count as a sphere at its centre. This
    // holds only while both are upright.
    const Vec3 reachOfAxis = half + Up * capsule.shape->HalfAxis();
    const Vec3 outside = center - glm::clamp(center, -reachOfAxis, reachOfAxis);

    float distance = Length(outside);
    Vec3 normal = Zero;
    if (distance > 1e-5f) {
        normal = outside / distance;
    } else {
        // The centre is inside the stretched box, so the nearest face is the way out: depths of
        // {0.4, 0.1, 0.3} pick y and a distance of -0.1.
        const Vec3 depth = reachOfAxis - glm::abs(center);
        const int axis = depth.y < std::min(depth.x, depth.z) ? 1 : depth.x < depth.z ? 0 : 2;
        normal[axis] = center[axis] < 0 ? -1 : 1;
        distance = -depth[axis];
    }
    return {box.position + box.rotation * glm::clamp(center, -half, half), box.rotation * normal,
            distance - capsule.shape->Radius()};
}

std::optional<Touch> OnTopOfHull(const PlacedShape& capsule, const PlacedShape& hull) {
    const Vec3 center = Inverse(hull.rotation) * (capsule.position - hull.position);
    const float top = hull.shape->Extent().high.y;
    const float gap = SoleHeight(capsule) - hull.position.y - top;
    // The hull has to contain the point just below its top, under the capsule's centre. That holds
    // over a flat top; over a slope or past the edge the general search takes over.
    if (gap < -HighestStep || !hull.shape->HullContains({center.x, top - Hair, center.z})) return std::nullopt;
    return Touch{Flat(capsule.position) + Up * (hull.position.y + top), Up, gap};
}

/// The nearest touch of a convex shape with any number of convex pieces, all in the space of the pieces.
struct NearestPiece final : btTriangleCallback {
    NearestPiece(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

    void Try(const btConvexShape& piece) {
        btVoronoiSimplexSolver simplex;
        btGjkEpaPenetrationDepthSolver depth;
        btGjkPairDetector::ClosestPointInput input;
        input.m_transformA = pose;
        input.m_transformB.setIdentity();
        // `nearest` keeps the closest result of all calls, so the pieces may come in any order.
        btGjkPairDetector(&convex, &piece, &simplex, &depth).getClosestPoints(input, nearest, nullptr);
    }

    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would thicken the triangle, and touches would begin too early.
        triangle.setMargin(0);
        Try(triangle);
    }

    const btConvexShape& convex;
    btTransform pose;
    btPointCollector nearest;
};

std::optional<Touch> BetweenAnyShapes(const PlacedShape& convex, const PlacedShape& other, float reach) {
    const Quat toOther = Inverse(other.rotation);
    const PlacedShape local{convex.shape, toOther * (convex.position - other.position), toOther * convex.rotation};
    NearestPiece search(static_cast<const btConvexShape&>(convex.shape->Bullet()),
                        ToBullet(local.position, local.rotation));
    if (other.shape->Is(Triangles)) {
        // Without the added reach, triangles that are close but not yet inside the bounds would be
        // missed.
        const Bounds near = local.WorldBounds().Grown(reach);
        static_cast<const btConcaveShape&>(other.shape->Bullet())
            .processAllTriangles(&search, ToBullet(near.low), ToBullet(near.high));
    } else {
        search.Try(static_cast<const btConvexShape&>(other.shape->Bullet()));
    }
    const btPointCollector& found = search.nearest;
    if (!found.m_hasResult) return std::nullopt;
    return Touch{other.position + other.rotation * FromBullet(found.m_pointInWorld),
                 other.rotation * FromBullet(found.m_normalOnBInWorld), found.m_distance};
}

std::optional<Touch> Nearest(const PlacedShape& one, const PlacedShape& other, float reach) {
    if (one.shape->Is(Capsule) && one.IsUpright() && other.IsUpright()) {
        if (other.shape->Is(Capsule)) return BetweenCapsules(one, other);
        if (other.shape->Is(Box)) return BetweenCapsuleAndBox(one, other);
        if (const auto touch = other.shape->Is(Hull) ? OnTopOfHull(one, other) : std::nullopt) return touch;
    }
    if (one.shape->Is(Triangles)) return std::nullopt;  // Two bare surfaces have no inside to meet in.
    return BetweenAnyShapes(one, other, reach);
}

}  // namespace

std::optional<Touch> FindTouch(const PlacedShape& one, const PlacedShape& other, float reach) {
    if (one.shape->Is(None) || other.shape->Is(None)) return std::nullopt;
    const bool isSwapped = one.shape->Is(Triangles) || (!one.shape->Is(Capsule) && other.shape->Is(Capsule));
    const std::optional<Touch> touch = isSwapped ? Nearest(other, one, reach) : Nearest(one, other, reach);
    // Written this way round, the test also refuses a gap that is not a number.
    if (!touch || !(touch->gap <= reach)) return std::nullopt;
    return isSwapped ? Reversed(*touch) : touch;
}

std::optional<Touch> FindFooting(const PlacedShape& body, const PlacedShape& ground, float groundTop, float reach) {
    std::optional<Touch> touch = FindTouch(body, ground, reach);
    if (!touch || touch->normal.y < SteepestGround) return touch;
    // Only an upright capsule at the very top of the ground gets the foot; other bodies keep their
    // normal and just gain grip.
    if (!body.shape->Is(Capsule) || !body.IsUpright() || touch->point.y < groundTop - Hair) {
        touch->hasGrip = true;
        return touch;
    }

    const float aboveTop = SoleHeight(body) - groundTop;
    const float overhang = Length(Flat(body.position - touch->point));
    // With a radius of 0.3 the foot reaches 0.15 from the axis. Within it the gap counts from the
    // sole instead of the rounded end, so the body keeps its height up to the edge.
    if (overhang <= body.shape->Radius() * FootShare && aboveTop > -HighestStep)
        return Touch{touch->point, Up, aboveTop, true};
    // Farther out, a capsule that has sunk 0.02 or more keeps the slanted normal, which pushes it
    // away from the edge.
    if (aboveTop > -SinkBeforeEdge) touch->normal = Up;
    return touch;
}

}  // namespace engine
