/*
 * Works out a chase camera's pose step by step. Update smooths the target's velocity, takes a
 * heading from it or from the target's facing, turns part of the way there and places the camera
 * by distance and height. Reset must come first for a new target, or the jump from the old focus
 * would count as speed.
 */
#include "gameplay/camera/CameraSmoothFollow.h"

using namespace engine;

namespace {

constexpr float StandingStill = 0.01f;  // Too slow to have a heading.

}  // namespace

void CameraSmoothFollow::Describe(Fields& fields) {
    fields("distance", distance)("height", height)("viewHeightRatio", viewHeightRatio);
    fields("heightDamping", heightDamping)("rotationDamping", rotationDamping)("velocityDamping", velocityDamping);
    fields("followVelocity", followVelocity)("lookBehind", lookBehind);
}

void CameraSmoothFollow::Reset(const SceneObject& target, Vec3 focus) {
    lastFocus = focus;
    velocity = Zero;
    heading = Bearing(target.Facing());
}

void CameraSmoothFollow::Update(SceneObject& camera, const SceneObject& target, Vec3 focus, float seconds) {
    // A stopped clock would otherwise divide by zero below.
    if (seconds <= 0) return;
    velocity = Lerp(velocity, Flat(focus - lastFocus) / seconds, velocityDamping * seconds);
    lastFocus = focus;
    if (!followVelocity)
        heading = Bearing(target.Facing());
    else if (Length(velocity) > StandingStill)
        heading = Bearing(velocity);

    const float yaw = Bearing(camera.Facing());
    // The clamp keeps a long frame from turning past the heading. At the default damping of 3, a
    // 0.02 second frame closes 0.06 of the way, or 5.4 of 90 degrees.
    const float turn = DeltaAngle(yaw, lookBehind ? heading + 180 : heading) * Clamp01(rotationDamping * seconds);
    Vec3 position = focus - AngleAxis(yaw + turn, Up) * Forward * distance;
    position.y = Lerp(camera.Position().y, focus.y + height, heightDamping * seconds);
    camera.SetPosition(position);
    camera.Face(focus + Up * (height * viewHeightRatio) - position);
}
