/*
 * Steers the Animation beside it through named states. OnStart enters the first state unless Play
 * has chosen one, and OnFrame moves on as a clip runs out; all of them go through Enter, which
 * keeps `current` and `clip` in step.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Animator::Describe(Fields& fields) {
    fields.Required("states", states)("start", start)("speed", speed);
    fields.Check(Object().Get<Animation>(), "an Animator needs an Animation on its object");
    const auto isKnown = [this](const std::string& name) { return name.empty() || states.contains(name); };
    fields.Check(isKnown(start), "\"start\" names no state");
    for (const auto& [name, state] : states)
        fields.Check(isKnown(state.next), "the \"next\" of \"" + name + "\" names no state");
}

bool Animator::Play(std::string_view state, float normalizedTime) {
    if (!Enter(state, 0)) return false;
    // Comes after Enter, so it also replaces the offbeat start that CrossFade may have given a
    // loop.
    clip->SetNormalizedTime(normalizedTime);
    return true;
}

void Animator::OnStart() {
    if (current.empty()) Enter(start, 0);
}

void Animator::OnFrame() {
    if (!clip) return;
    clip->speed = speed;
    const State& state = states.at(current);
    // Looks one step ahead, before the Animation can end and rewind the clip: at 0.98 of 1 second,
    // a step of 0.03 already leads on.
    if (clip->time + Clock::Delta() * speed >= clip->Length()) Enter(state.next, state.fade);
}

bool Animator::Enter(std::string_view state, float fade) {
    const auto found = states.find(state);
    Animation* animation = Object().Get<Animation>();
    if (found == states.end() || !animation || !animation->State(found->second.clip)) return false;
    // CrossFade would not restart a clip that is playing, so a state that leads to itself needs
    // this. The pose stays, and can still be faded from.
    animation->Stop();
    animation->CrossFade(found->second.clip, fade);
    current = found->first;
    clip = animation->Playing();
    clip->speed = speed;
    return true;
}

}  // namespace engine
