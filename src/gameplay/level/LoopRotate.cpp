/*
 * Adds a small turn to the local rotation in each frame, scaled by the frame's time.
 */
#include "gameplay/level/LoopRotate.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void LoopRotate::Describe(Fields& fields) {
    fields("rotateX", rotateX)("rotateY", rotateY)("rotateZ", rotateZ);
    fields("speedX", speedX)("speedY", speedY)("speedZ", speedZ);
}

void LoopRotate::OnFrame() {
    const Vec3 speed{rotateX ? speedX : 0, rotateY ? speedY : 0, rotateZ ? speedZ : 0};
    // At 150 degrees a second, a frame of 0.02 seconds adds 3 degrees.
    Object().SetLocalRotation(Object().LocalRotation() * FromEuler(speed * Clock::Delta()));
}
