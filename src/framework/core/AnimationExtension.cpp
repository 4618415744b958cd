/*
 * Wraps the engine's animation players so that callers need not check for a missing player or
 * clip. The basic PlayAnim starts a clip and sets its speed; the version with a callback builds on
 * it and schedules a tween, whose id the caller can use to cancel the callback. The remaining
 * functions read or change a single clip state.
 */
#include "framework/core/AnimationExtension.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace AnimationExtension {
namespace {

AnimationState* StateOf(Animation* anim, std::string_view name) { return anim ? anim->State(name) : nullptr; }

}  // namespace

void PlayAnim(Animation* anim, std::string_view name, float fade, bool isRewind, float speed) {
    if (!anim) return;
    if (isRewind) anim->Rewind();
    if (!anim->IsPlaying(name)) anim->CrossFade(name, fade);
    // Set even when the clip was already playing and no fade was started.
    if (AnimationState* state = anim->State(name)) state->speed = speed;
}

int PlayAnim(Animation* anim, std::string_view name, Action onEnd, float loopDelay, float endFade, float fade,
             bool isRewind, float speed) {
    PlayAnim(anim, name, fade, isRewind, speed);
    if (!anim || !onEnd) return Tweens::None;

    // Used as the length when there is no such clip, so the callback still comes.
    float timeLeft = 1;
    if (const AnimationState* state = anim->State(name)) {
        const bool isTimedLoop = loopDelay > 0.01f && state->wrapMode == WrapMode::Loop;
        timeLeft = (isTimedLoop ? loopDelay : state->Length()) - state->NormalizedTime();
    }
    // A clip of 2 seconds at its start, with an endFade of 0.3, gives a delay of 1.7 seconds. If
    // it loops and loopDelay is 5, the delay is 4.7.
    return Tweens::DelayedCall(timeLeft - endFade, std::move(onEnd)).Id();
}

void PlayAnim(Animator* animator, std::string_view name, int layer, float speed, float normalizedTime) {
    if (!animator) return;
    if (layer <= 0) animator->Play(name, normalizedTime);
    animator->speed = speed;
}

void SetMode(Animation* anim, std::string_view name, WrapMode mode) {
    if (AnimationState* state = StateOf(anim, name)) state->wrapMode = mode;
}

float GetAnimlength(Animation* anim, std::string_view name) {
    const AnimationState* state = StateOf(anim, name);
    return state ? state->Length() : 0;
}

void SetNormalizedTime(Animation* anim, std::string_view name, float normalizedTime) {
    AnimationState* state = StateOf(anim, name);
    if (!state) return;
    // The order matters: the clip has to be active before its time is set, Sample then puts that
    // pose on the object, and Stop keeps the time from running on.
    anim->Play(name);
    state->SetNormalizedTime(normalizedTime);
    anim->Sample();
    Log::Error("is stop:{}", name);
    anim->Stop();
}

void SetCurAniSpeed(Animation* anim, float speed) {
    if (anim && anim->Playing()) anim->Playing()->speed = speed;
}

}  // namespace AnimationExtension
