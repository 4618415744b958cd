/*
 * Keeps a collider's shape, place and bounds in line with its object, tells its role, and measures
 * its motion since the last step. Role and motion rest on what `Follow` last found, so that has to
 * run first.
 */
#include "engine/physics/Solid.h"

namespace engine {
namespace {

/// Re-parenting leaves rounding in a scale; less than this is not a new size.
constexpr float ScaleNoise = 1e-4f;

}  // namespace

// `placed` points at this object's own shape, so a solid has to stay where it was made.
Solid::Solid(Collider& collider) : collider(collider), placed{&shape}, solverBody(0, nullptr, nullptr) {
    solverBody.setFlags(0);  // No gyroscopic forces.
}

void Solid::Follow() {
    const SceneObject& object = collider.Object();
    if (object.PoseVersion() == followedVersion && !isShapeStale) return;
    followedVersion = object.PoseVersion();

    const Pose& pose = object.WorldPose();
    // Compared with the scale that the shape was formed at, so small changes still add up to a new
    // shape.
    if (isShapeStale || Distance(pose.scale, formedScale) > ScaleNoise) {
        isShapeStale = false;
        formedScale = pose.scale;
        collider.Form(shape, pose.scale);
    }
    placed.position = pose.ToWorld(collider.center);
    placed.rotation = pose.rotation;
    bounds = placed.WorldBounds();
}

Solid::Role Solid::DueRole() const {
    if (collider.Object().IsDoomed() || shape.Is(Shape::Kind::None)) return Role::Absent;
    if (collider.IsTrigger()) return Role::Trigger;
    return body && body->IsLive() && !body->IsKinematic() ? Role::Dynamic : Role::Fixed;
}

float Solid::Travel() const {
    const float moved = Distance(placed.position, atLastStep.position);
    if (placed.rotation == atLastStep.rotation) return moved;
    const Quat turn = placed.rotation * Inverse(atLastStep.rotation);
    const float farthestPoint = Length(glm::max(shape.Extent().high, -shape.Extent().low));
    // A turn moves a point by twice the sine of half the angle, times its distance: a quarter turn
    // at distance 1 gives 1.41.
    return moved + 2 * Length(Vec3{turn.x, turn.y, turn.z}) * farthestPoint;
}

PlacedShape Solid::OnTheWay(float fraction) const {
    return {&shape, Lerp(atLastStep.position, placed.position, fraction),
            Slerp(atLastStep.rotation, placed.rotation, fraction)};
}

}  // namespace engine
