/*
 * Drives the platform from the physics step: a wait is counted down, then MoveTo takes a step at a
 * time until it arrives, turns round and starts the next wait. The direction and the target have
 * to agree, so both are set together in SetMoveToEnd.
 */
#include "gameplay/level/MoveBridgeMono.h"

#include "engine/core/Clock.h"

using namespace engine;

namespace {

constexpr float ArrivalDistance = 0.05f;

}  // namespace

void MoveBridgeMono::Describe(Fields& fields) {
    fields("surface", surface)("curSpeed", curSpeed)("isWork", isWork)("interval", interval);
    fields("startNode", startNode)("endNode", endNode)("isToEnd", isToEnd);
}

void MoveBridgeMono::Play() {
    isToEnd ? ResetAtStart() : ResetAtEnd();
    curTime = 0;
}

void MoveBridgeMono::ResetAtStart() {
    ResetAt(startNode);
    SetMoveToEnd(true);
}

void MoveBridgeMono::ResetAtEnd() {
    ResetAt(endNode);
    SetMoveToEnd(false);
}

void MoveBridgeMono::ResetAt(const SceneObject* node) {
    if (node) Object().SetPosition(node->Position());
}

void MoveBridgeMono::SetMoveToEnd(bool toEnd) {
    isToEnd = toEnd;
    target = toEnd ? endNode : startNode;
}

void MoveBridgeMono::OnPhysicsStep() {
    if (!isWork) return;
    curTime -= Clock::Delta();
    // The count goes on below zero while the platform is under way, and arrival sets it again.
    if (curTime <= 0) MoveTo(target);
}

bool MoveBridgeMono::MoveTo(const SceneObject* node) {
    if (!node) return true;
    // Dropping the height keeps the platform at its own level and makes arrival a matter of ground
    // distance.
    const Vec3 offset = Flat(node->Position() - Object().Position());
    Object().SetPosition(Object().Position() + MoveTowards(Zero, offset, curSpeed * Clock::Delta()));
    // This is the distance before the step. From 0.06 away, a step of 3 * 0.02 = 0.06 lands on the
    // node, but arrival is noticed one step later.
    if (Length(offset) >= ArrivalDistance) return false;

    // Done after the last move, so the surface matches the place where the platform now waits.
    RebuildSurface();
    SetMoveToEnd(!isToEnd);
    curTime = interval;
    return true;
}

void MoveBridgeMono::RebuildSurface() {
    if (surface) surface->Build();
}
