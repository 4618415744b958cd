/*
 * Shakes an object by a timed tween that calls Jolt at intervals and Settle at the end, both
 * working from the resting place saved when the shake began.
 */
#include "gameplay/camera/ShakeCamera.h"

#include "engine/core/Random.h"
#include "framework/core/TweenExt.h"

using namespace engine;

namespace {

constexpr float ShortShake = 0.1f;

}  // namespace

void ShakeCamera::Describe(Fields& fields) {
    fields("camTransform", camTransform)("frequency", frequency)("shakeAmount", shakeAmount);
}

void ShakeCamera::OnCreate() {
    if (!camTransform) camTransform = Object();
}

void ShakeCamera::Shake(float time, Vec3 range, float newFrequency) {
    shakeTime = time;
    shakeAmount = range;
    frequency = newFrequency;
    // The new settings are already stored, but no shake starts, and one that is running is not
    // cancelled.
    if (frequency <= 0) return;

    if (!Tweens::Find(timer)) originalPos = camTransform->LocalPosition();  // In mid-shake it is off its place.
    Tweens::Cancel(timer);
    timer = TweenExt::Value(0, time, time, 1 - frequency, {this, &ShakeCamera::Jolt}, {this, &ShakeCamera::Settle});
}

void ShakeCamera::Shake() { Shake(ShortShake, shakeAmount, frequency); }

void ShakeCamera::Jolt(float) {
    // Starting from the resting place each time keeps the jolts from adding up to a drift.
    camTransform->SetLocalPosition(originalPos + Random().InsideUnitSphere() * shakeAmount);
}

void ShakeCamera::Settle() { camTransform->SetLocalPosition(originalPos); }
