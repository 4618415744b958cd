/*
 * Adds a fixed turn to the local rotation in each frame.
 */
#include "gameplay/level/LoopRotateLocal.h"

using namespace engine;

void LoopRotateLocal::OnFrame() {
    // Each comparison counts as 1 or 0, so y gives (0, 1, 0).
    const Vec3 axis(rotateAxis == RotateAxis::x, rotateAxis == RotateAxis::y, rotateAxis == RotateAxis::z);
    Object().SetLocalRotation(Object().LocalRotation() * FromEuler(axis * speed));
}
