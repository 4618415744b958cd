/*
 * Walks a rigid body by setting its velocity. InitComp finds the body and animation among the
 * object and its children, and must run before Move, which does nothing without a body. Move then
 * turns the object, projects the direction onto the ground plane, sets the velocity and plays the
 * walk.
 */
#include "gameplay/dev/BodyMove.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "framework/core/AnimationExtension.h"

using namespace engine;

void BodyMove::Describe(Fields& fields) {
    fields("speed", speed)("isFixedUpdate", isFixedUpdate)("powCount", powCount);
    fields("turnMin", turnMin)("turnMax", turnMax)("anim", anim)("animator", animator)("body", body);
    fields("moveState", moveStateClip)("groundNormal", groundNormal)("isGround", isGround);
    fields("isCrouching", isCrouching)("isJumping", isJumping)("m_JumpPower", m_JumpPower);
}

void BodyMove::InitComp() {
    body = Object().GetInChildren<RigidBody>();
    anim = Object().GetInChildren<Animation>();
    if (!anim) animator = Object().GetInChildren<Animator>();
    moveState = anim && !moveStateClip.empty() ? anim->State(moveStateClip) : nullptr;
    // Also reached when a clip is named but no Animation was found.
    if (!moveState && !moveStateClip.empty()) Log::Problem("{}: there is no clip \"{}\"", Object().name, moveStateClip);
}

void BodyMove::Move(Vec3 direction, bool /*crouch*/, bool /*jump*/) {
    if (!body) return;
    direction = Normalized(direction);
    Turn(direction);
    CheckGroundStatus();

    const Vec3 normal = Normalized(groundNormal);
    const Vec3 alongGround = Normalized(direction - normal * Dot(direction, normal));
    if (isGround) {
        // The vertical speed is carried over, so walking does not cancel a fall.
        body->SetVelocity(Flat(alongGround * speed) + Up * body->Velocity().y);
        Log::Error("speed:{} {}", ToText(body->Velocity()), Length(body->Velocity()));
    } else {
        body->SetVelocity(Flat(body->Velocity()) + Up * m_JumpPower);
    }
    PlayMoveAnim();
}

void BodyMove::Turn(Vec3 direction) {
    const Quat facing = Object().Rotation();
    // 1 means already facing the way to go, 0 a reversal. The power keeps the rate low until
    // nearly aligned: at 90 degrees, 0.5 to the 7th is about 0.008, giving roughly 5.4 between the
    // default 5 and 50.
    const float closeness = 1 - std::abs(Bearing(Inverse(facing) * direction)) / 180;
    const float turnSpeed = Lerp(turnMin, turnMax, std::pow(closeness, static_cast<float>(powCount)));
    Object().SetRotation(Slerp(facing, LookAlong(direction, facing), turnSpeed * Clock::PhysicsStep));
}

void BodyMove::PlayMoveAnim() { AnimationExtension::PlayAnim(anim.Get(), "walk02"); }
