/*
 * Runs the chase view after the frame's other updates. When the target changes, OnLateFrame picks
 * the local point to follow and resets `smoothFollow`; it then passes that point in world space on
 * each frame.
 */
#include "gameplay/camera/RoleFollowTarget.h"

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

/// A body has one collider, and its mass is at the centre of that.
Vec3 CenterOfMass(const SceneObject& object) {
    const Collider* collider = object.Get<Collider>();
    return collider && object.Get<RigidBody>() ? collider->Center() : Zero;
}

}  // namespace

void RoleFollowTarget::Describe(Fields& fields) {
    fields("target", target)("isFollow", isFollow)("followCenterOfMass", followCenterOfMass);
    fields("useUnscaledTime", useUnscaledTime)("smoothFollow", smoothFollow);
}

void RoleFollowTarget::OnLateFrame() {
    if (!isFollow || !target) return;
    if (followed != target) {
        followed = target;
        // Chosen only when the target changes, so switching `followCenterOfMass` later waits for
        // the next target.
        localFocus = followCenterOfMass ? CenterOfMass(*target) : Zero;
        smoothFollow.Reset(*target, target->WorldPose().ToWorld(localFocus));
    }
    smoothFollow.Update(Object(), *target, target->WorldPose().ToWorld(localFocus),
                        useUnscaledTime ? Clock::RealDelta() : Clock::Delta());
}

// `isFollow` is left alone: while it is set and there is a target, OnLateFrame goes on placing the
// rig during the flight.
void RoleFollowTarget::MoveToTranform(const SceneObject& to, float speed, Action onComplete) {
    // A distance of 12 at speed 4 takes 3 seconds; a speed of zero or less gives a time of zero.
    const float time = speed > 0 ? Distance(Object().Position(), to.Position()) / speed : 0;
    Tweens::Rotate(Object(), to.Rotation(), time);
    Tweens::Move(Object(), to.Position(), time).OnComplete(std::move(onComplete));
}
