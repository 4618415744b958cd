/*
 * Moves a rescued hostage each physics step, either easing it toward its slot beside the anchor or
 * idling there. `OnPhysicsStep` chooses between the two from how far the anchor has moved and how
 * far off the slot is. Following leaves its last position in `randomCenter`, which idling then
 * uses as the middle of its wandering. Idling in turn resets the speeds, so the next follow starts
 * slowly.
 */
#include "gameplay/actors/RescueFollowTarget.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "framework/core/TransformExtensionOrigin.h"

using namespace engine;

namespace {

constexpr float SamePlace = 0.01f;
constexpr float InSlot = 0.05f;
constexpr float LeastLag = 0.05f;  // As a share of `maxDis`.
constexpr float LongestWait = 0.5f;
constexpr float WanderRate = 2;

}  // namespace

void RescueFollowTarget::Describe(Fields& fields) {
    fields("isFollow", isFollow)("target", target)("offset", offset);
    fields("minSpeed", minSpeed)("maxSpeed", maxSpeed)("followSmooth", followSmooth)("maxDis", maxDis);
    fields("powCount", powCount)("isIdle", isIdle)("smoothY", bob.smoothY)("maxY", bob.maxY);
}

void RescueFollowTarget::SetTarget(SceneObject* anchor, Vec3 slotOffset, bool follows) {
    target = anchor;
    offset = slotOffset;
    isFollow = follows;
}

void RescueFollowTarget::OnPhysicsStep() {
    if (!isFollow || !target) return;
    const Vec3 worldOffset = target->Rotation() * offset;
    const float dis = Distance(Object().Position(), target->Position() + worldOffset);

    // `prePos` changes only in `FollowTarget`, so slow drift of the anchor adds up during idling
    // until it passes 0.01 and ends it.
    if (Distance(target->Position(), prePos) > SamePlace) {
        isRandomMove = false;
    } else if (isRandomMove || dis <= InSlot) {
        addSpeed = 0;
        curSpeed = minSpeed;
        RandomMove();
        return;
    }
    // Makes the next idle spell pick a new point at once, since the old `randomPos` belongs to an
    // earlier centre.
    isFirstRandom = true;
    FollowTarget(worldOffset, dis);
}

void RescueFollowTarget::FollowTarget(Vec3 worldOffset, float dis) {
    const float lag = Clamp(dis / maxDis, LeastLag, 1.0f);
    // The gain never falls during one follow, even as the gap closes. With the defaults, a lag of
    // 0.5 adds 5 to the rate per second, and at least that much until idling resets it.
    addSpeed = std::max(addSpeed, Clock::PhysicsStep * followSmooth * std::pow(lag, static_cast<float>(powCount)));
    curSpeed = Clamp(curSpeed + addSpeed, minSpeed, maxSpeed);

    prePos = target->Position();
    randomCenter = Lerp(Object().Position(), prePos + worldOffset, Clock::PhysicsStep * curSpeed);
    Object().SetPosition(randomCenter);
    Object().SetRotation(target->Rotation());
}

void RescueFollowTarget::RandomMove() {
    isRandomMove = true;
    if (isReach()) ChangePos();
    if (waitTime >= curTime) {
        curTime += Clock::PhysicsStep;
    } else if (!isIdle) {
        MoveIdle();
        Object().SetPosition(Lerp(Object().Position(), randomPos, WanderRate * Clock::PhysicsStep));
    }
}

void RescueFollowTarget::MoveIdle() { TransformExtensionOrigin::setY(Object(), randomCenter.y + bob.Step()); }

bool RescueFollowTarget::isReach() const {
    return isFirstRandom || Distance(Object().Position(), randomPos) <= SamePlace;
}

void RescueFollowTarget::ChangePos() {
    randomPos = randomCenter + Random().OnUnitSphere();
    waitTime = Random().Float(0, LongestWait);
    bob.angle = 0;
    curTime = 0;
    isFirstRandom = false;
}
