/*
 * Checks in each frame how far the object's up direction leans from the world's, and corrects the
 * local roll when it leans too far.
 */
#include "gameplay/level/AlwaysUp.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

namespace {

constexpr float UpsideDownAngle = 91;
constexpr float FlippedRoll = 100;  ///< A roll above this counts as flipped.

}  // namespace

void AlwaysUp::OnFrame() {
    if (AngleBetween(Object().Rotation() * Up, Up) <= UpsideDownAngle) return;
    Vec3 angles = ToEuler(Object().LocalRotation());
    // A roll of 180 becomes 0, and a roll of 0 becomes 180.
    angles.z = angles.z > FlippedRoll ? 0 : 180;
    Object().SetLocalRotation(FromEuler(angles));
}
