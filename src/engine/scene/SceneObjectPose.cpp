/*
 * Sets and caches poses, and works out the smoothed pose to draw between physics steps. Setters
 * change the local pose and mark the world poses below as stale; these are recomputed when next
 * asked for. Moves and turns made during a physics step are also summed, so that the blended poses
 * can take back the part not yet shown.
 */
#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// A longer move at one go is a teleport, and is never blended.
constexpr float LongestBlendedMove = 1;

}  // namespace

void SceneObject::SetLocalPose(const Pose& pose) {
    SetLocalPosition(pose.position);
    SetLocalRotation(pose.rotation);
    SetLocalScale(pose.scale);
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (position == local.position || !IsFinite(position)) return;
    const Vec3 move = position - local.position;
    // Compares squares to spare a root: a move of (0.6, 0.6, 0.6) gives 1.08 and is a teleport.
    // Zero drops the step's earlier moves and turns as well.
    if (Dot(move, move) > LongestBlendedMove * LongestBlendedMove)
        blendedStep = 0;
    else if (BeginBlending())
        stepMove += move;
    local.position = position;
    MarkWorldStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == local.rotation || !std::isfinite(glm::dot(rotation, rotation))) return;
    rotation = glm::normalize(rotation);
    // The old rotations cancel out, so after turns from a to b to c `stepTurn` is Inverse(a) * c.
    if (BeginBlending()) stepTurn = stepTurn * Inverse(local.rotation) * rotation;
    local.rotation = rotation;
    MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (scale == local.scale || !IsFinite(scale)) return;
    local.scale = scale;
    MarkWorldStale();
}

void SceneObject::SetPosition(Vec3 position) { SetLocalPosition(parent->WorldPose().ToLocal(position)); }

void SceneObject::SetRotation(Quat rotation) { SetLocalRotation(Inverse(parent->Rotation()) * rotation); }

void SceneObject::RefreshWorldPose() const {
    // The parent is refreshed first, so a fresh object has no stale ancestor. `MarkWorldStale`
    // relies on this when it stops early.
    world = parent ? parent->WorldPose() * local : local;
    isWorldStale = false;
    ++poseVersion;
}

void SceneObject::MarkWorldStale() {
    if (isWorldStale) return;  // Then so are all its descendants.
    isWorldStale = true;
    for (const auto& child : children) child->MarkWorldStale();
}

/// Only what a physics step moves is blended. What a frame moves is already as smooth as the frames are.
bool SceneObject::BeginBlending() {
    if (!Clock::IsInPhysicsStep()) return false;
    if (blendedStep != Clock::StepCount()) {
        blendedStep = Clock::StepCount();
        stepMove = Zero;
        stepTurn = Unturned;
    }
    return true;
}

Pose SceneObject::BlendedLocalPose() const {
    if (blendedStep == 0 || blendedStep != Clock::StepCount()) return local;
    const float notYetShown = 1 - Clock::StepFraction();
    // If a step moved x from 2 to 3 and the fraction is 0.25, then 0.75 is not yet shown and x is
    // drawn at 2.25. The turn is undone by the same share.
    return {local.position - stepMove * notYetShown, local.rotation * Slerp(Unturned, Inverse(stepTurn), notYetShown),
            local.scale};
}

Pose SceneObject::BlendedPose() const { return parent ? parent->BlendedPose() * BlendedLocalPose() : local; }

}  // namespace engine
