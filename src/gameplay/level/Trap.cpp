/*
 * Gives trap subclasses the means to switch groups of objects, to play clips with a delayed
 * callback and to find their own animation. The timing itself is left to the subclasses, which
 * call `FindOwnAnim` at their start.
 */
#include "gameplay/level/Trap.h"

#include "engine/tween/Tweens.h"

using namespace engine;

void Trap::Describe(Fields& fields) {
    fields("isWork", isWork)("interval", interval)("trapBox", trapBox)("trapBoxs", trapBoxs);
}

void Trap::SetObjActive(SceneObject* object, const std::vector<ObjectRef>& list, bool isActive) {
    if (object) object->SetActive(isActive);
    for (SceneObject* entry : list)
        if (entry) entry->SetActive(isActive);
}

void Trap::PlayAnim(Animation* animation, std::string_view clip, Action onComplete) {
    if (!animation) return;
    if (clip.empty())
        animation->Play();
    else
        animation->Play(clip);
    // The delay is 0 when the trap has no clip of that name. The pending call is bound to the
    // trap.
    if (onComplete) Tweens::DelayedCall(GetAnimlength(clip), std::move(onComplete)).BindTo(this);
}

void Trap::StopAnim() {
    if (ownAnim) ownAnim->Stop();
}

float Trap::GetAnimlength(std::string_view clip) const {
    const AnimationState* state = ownAnim ? ownAnim->State(clip) : nullptr;
    return state ? state->Length() : 0;
}

void Trap::FindOwnAnim() {
    // An animation that the fields have already set is kept.
    if (!ownAnim) ownAnim = Object().Get<Animation>();
}
