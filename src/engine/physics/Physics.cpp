/*
 * Answers ray, overlap and scenery queries by walking the world's list of solids. `VisitSolids`
 * filters them by layer, trigger and bounds, and the callers then test the exact shapes. Each
 * solid that passes the first filters follows its object before its bounds are read, so answers do
 * not wait for the next step.
 */
#include "engine/physics/Physics.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {
namespace {

/// Calls `visit` for the live colliders that a query may find in `region`, where their objects are now.
template <class Visitor>
void VisitSolids(const Bounds& region, LayerMask layers, Triggers triggers, Visitor&& visit) {
    for (Solid* solid : PhysicsWorld::Instance().Solids()) {
        const SceneObject& object = solid->collider.Object();
        if ((MaskOf(object.layer) & layers) == 0 || object.IsDoomed()) continue;
        if (triggers == Triggers::Ignore && solid->collider.IsTrigger()) continue;
        // Must come before the bounds are read, as the object may have moved since the last step.
        solid->Follow();
        if (solid->bounds.Overlaps(region)) visit(*solid);
    }
}

bool Check(const PlacedShape& probe, LayerMask layers, Triggers triggers) {
    bool isMet = false;
    VisitSolids(probe.WorldBounds(), layers, triggers,
                [&](const Solid& solid) { isMet = isMet || FindTouch(probe, solid.placed, 0); });
    return isMet;
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    // The direction's length does not matter: (0, -2, 0) with a distance of 5 ends 5 below the
    // origin.
    return Linecast(origin, origin + Normalized(direction) * maxDistance, layers, triggers);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    std::optional<RayHit> hit;
    // A line without length has no direction to test along.
    if (from == to) return hit;
    btCollisionWorld::ClosestRayResultCallback nearest(ToBullet(from), ToBullet(to));
    VisitSolids({glm::min(from, to), glm::max(from, to)}, layers, triggers, [&](Solid& solid) {
        const float nearestSoFar = nearest.m_closestHitFraction;
        btCollisionWorld::rayTestSingle(ToBullet(from, Unturned), ToBullet(to, Unturned), &solid.solverBody,
                                        &solid.placed.shape->Bullet(),
                                        ToBullet(solid.placed.position, solid.placed.rotation), nearest);
        // The fraction starts at 1 and shrinks with each nearer hit. If it stands still, this
        // solid was missed or lies behind the best hit so far, which is then kept.
        if (nearest.m_closestHitFraction == nearestSoFar) return;
        const Vec3 point = FromBullet(nearest.m_hitPointWorld);
        hit = RayHit{&solid.collider, point, Distance(from, point)};
    });
    return hit;
}

bool CheckBox(Vec3 center, Vec3 halfExtents, LayerMask layers, Triggers triggers) {
    Shape box;
    box.MakeBox(halfExtents);
    return Check({&box, center}, layers, triggers);
}

bool CheckCapsule(Vec3 from, Vec3 to, float radius, LayerMask layers, Triggers triggers) {
    Shape capsule;
    // Half the distance is half the straight part; the round ends reach `radius` beyond both
    // points.
    capsule.MakeCapsule(radius, Distance(from, to) / 2);
    // The shape stands along y, so a quarter turn lays it along the forward axis before that is
    // pointed at `to`.
    const Quat rotation = LookAlong(to - from, Unturned) * AngleAxis(90, Right);
    return Check({&capsule, (from + to) / 2.0f, rotation}, layers, triggers);
}

LayerMask SceneryLayers() {
    // Looked up once, on the first call. Both layers must exist by then, or `value` throws.
    static const LayerMask layers = MaskOf(Layers::Find("Ground").value()) | MaskOf(Layers::Find("Wall").value());
    return layers;
}

std::vector<Collider*> Scenery(const Bounds& region) {
    std::vector<Collider*> found;
    VisitSolids(region, SceneryLayers(), Triggers::Ignore, [&](Solid& solid) {
        // The stored role is only brought up to date in a step, so the due one is asked for.
        if (solid.DueRole() == Solid::Role::Fixed) found.push_back(&solid.collider);
    });
    return found;
}

bool IsGround(int layer) {
    static const std::optional<int> ground = Layers::Find("Ground");
    // Without a "Ground" layer the optional is empty and equals no number, so the answer is false.
    return layer == ground;
}

void CatchUp() { PhysicsWorld::Instance().CatchUp(); }

void Step() { PhysicsWorld::Instance().Step(); }

}  // namespace engine::Physics
