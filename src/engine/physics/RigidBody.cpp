#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// A body rests while it stays this near to one point: wide enough for one that a crowd jostles.
constexpr float RestingRadius = 0.04f;
/// Any speed above this wakes a body, and a faster fall goes on.
constexpr float WakingSpeed = 0.05f;
/// A walker that drives into a body faster than this carries it along; one that brushes past or shuffles does not.
constexpr float CarryingSpeed = 0.5f;

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields("mass", mass)("isKinematic", isKinematic)("useGravity", useGravity);
    fields.Check(mass > 0, "a body's mass is above 0");
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic) return;
    isKinematic = kinematic;
    velocity = Zero;
    Wake();
}

void RigidBody::SetVelocity(Vec3 newVelocity) {
    if (isKinematic || !IsFinite(newVelocity)) return;
    velocity = newVelocity;
    if (Length(velocity) > WakingSpeed) Wake();
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (mode != ForceMode::VelocityChange) force /= mass;
    if (mode == ForceMode::Force) force *= Clock::PhysicsStep;
    SetVelocity(velocity + force);
}

void RigidBody::Sleep() {
    velocity = Zero;
    restingPlace = Object().LocalPosition();
    restingSteps = StepsToSleep;
}

void RigidBody::MovePosition(Vec3 position) { pendingMove = position - Object().Position(); }

void RigidBody::Walk(Vec3 levelVelocity) {
    SetVelocity(Flat(levelVelocity) + Up * velocity.y);
    isWalking = true;
}

void RigidBody::Confine(Vec3 normal, float room) {
    if (limitCount < limits.size()) limits[limitCount++] = {normal, room};
}

void RigidBody::OnEnable() {
    Wake();
    PhysicsWorld::Instance().Add(*this);
}

void RigidBody::OnDisable() {
    velocity = pendingMove = Zero;
    PhysicsWorld::Instance().Remove(*this);
}

void RigidBody::Wake() {
    restingPlace = Object().LocalPosition();
    restingSteps = 0;
}

void RigidBody::MakePendingMove() {
    if (pendingMove != Zero) Object().SetPosition(Object().Position() + std::exchange(pendingMove, Zero));
}

void RigidBody::PushedBy(const RigidBody& walker, Vec3 normal) {
    if (walker.isWalking && !isWalking) pushSpeed = std::max(pushSpeed, Dot(Flat(walker.velocity), normal));
}

void RigidBody::BeginStep() {
    if (useGravity && !isKinematic) velocity += Physics::Gravity * Clock::PhysicsStep;
}

void RigidBody::FinishStep() {
    const Vec3 from = Object().LocalPosition();
    if (!isKinematic) Object().SetPosition(Object().Position() + velocity * Clock::PhysicsStep + nudge);
    // A body that the crowd carries along rests among it, so that one knocked down in a crush gets up again.
    const Vec3 levelWay = Flat(Object().LocalPosition() - from);
    const float pushedWay = pushSpeed * Clock::PhysicsStep;
    if (pushSpeed > CarryingSpeed && levelWay != Zero)
        restingPlace += levelWay * std::min(1.0f, pushedWay / Length(levelWay));
    isWalking = false;
    limitCount = 0;
    nudge = Zero;
    pushSpeed = 0;

    if (velocity.y < -WakingSpeed || Distance(Object().LocalPosition(), restingPlace) > RestingRadius) return Wake();
    restingSteps = std::min(restingSteps + 1, StepsToSleep);
    if (IsSleeping()) velocity = Zero;
}

}  // namespace engine
