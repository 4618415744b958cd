/*
 * Counts `curTime` down in physics steps and sets the rotation from the time left. Each pose is
 * worked out from the starting pose `from`, so no error adds up over many swings.
 */
#include "gameplay/level/RotateBridge.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

void RotateBridge::Describe(Fields& fields) {
    fields("angle", angle)("rotateTime", rotateTime)("interval", interval)("delay", delay);
    fields.Check(rotateTime > 0, "a swing takes more than 0 seconds");
}

void RotateBridge::OnStart() {
    from = ToEuler(Object().Rotation());
    curTime = delay;
}

void RotateBridge::OnPhysicsStep() {
    curTime -= Clock::Delta();
    if (!isWork) {
        isWork = curTime <= 0;
        if (isWork) curTime = rotateTime;
        return;
    }
    // Rest. With the defaults the count restarts at 10, and the next swing begins once 5 is left.
    if (curTime > rotateTime) return;

    const float shareLeft = Clamp01(curTime / rotateTime);
    // With 3 of 5 seconds left the share is 0.6: the way out stands at 0.4 of -90, or -36 degrees,
    // and the way back at -54.
    Object().SetRotation(FromEuler(from + Up * angle * (isBack ? shareLeft : 1 - shareLeft)));
    if (curTime > 0) return;
    curTime = interval;
    isBack = !isBack;
}
