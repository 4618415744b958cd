/*
 * Moves a figure's parts by laying a clip's values over their authored poses. Loading makes one
 * binding per channel of the clip set. CrossFade picks a clip and notes the gap to the shown pose;
 * OnLateFrame advances the time, and Sample has Evaluate find the wanted values before Apply adds
 * the fading gap and moves the parts.
 */
#include "engine/animation/Animation.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

using Property = ClipSet::Property;

Vec3 AtRest(Property property) { return property == Property::Scale ? One : Zero; }

float Fraction(float value) { return value - std::floor(value); }

/// Where in its clip a state stands, 0..1.
float Phase(const AnimationState& state) {
    // At 1.25 a loop stands at 0.25 and a ping-pong, on its way back, at 0.75. Fraction rounds
    // down, so a loop that runs backwards past 0 goes on from its end.
    const float time = state.NormalizedTime();
    if (state.wrapMode == WrapMode::Loop) return Fraction(time);
    if (state.wrapMode == WrapMode::PingPong) return 1 - std::abs(1 - 2 * Fraction(time / 2));
    return Clamp01(time);
}

Vec3 ShortestTurn(Vec3 degrees) {
    return {DeltaAngle(0, degrees.x), DeltaAngle(0, degrees.y), DeltaAngle(0, degrees.z)};
}

}  // namespace

void Animation::Describe(Fields& fields) {
    fields.Required("clips", clips)("clip", defaultClip)("playAutomatically", playAutomatically)("offbeat", isOffbeat);
    Bind(fields);
    if (!defaultClip.empty() && !State(defaultClip)) fields.Check(false, "there is no clip \"" + defaultClip + "\"");
}

void Animation::Bind(const Fields& fields) {
    for (const AnimationClip& clip : clips->clips) states.push_back(std::make_unique<AnimationState>(clip));
    for (const auto& [name, property] : clips->channels) {
        const auto isNamed = [&](const SceneObject& object) { return object.name == name; };
        SceneObject* part = name.empty() ? &Object() : Object().FindFirst(isNamed, Inactive::Include);
        if (!part) fields.Check(false, "the clips move \"" + name + "\", but there is no such part");
        // Kept in the order of the channels, because Evaluate uses a track's channel number as an
        // index into the bindings.
        bindings.push_back({part, property, part->LocalPose(), AtRest(property), AtRest(property), Zero});
    }
}

AnimationState* Animation::State(std::string_view name) const {
    const auto found = std::ranges::find_if(states, [name](const auto& state) { return state->Name() == name; });
    return found == states.end() ? nullptr : found->get();
}

/// The new clip plays in full from the first frame, and only the gap to the old pose is faded. A strike stays crisp
/// that way, and a fade costs no second clip.
bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* state = State(name);
    if (!state) return false;
    // A clip that is playing already keeps its time; just the fade is set up anew.
    if (state != playing) {
        Stop();
        playing = state;
        if (IsLive()) Audio::Play(state->Clip().sound);
        // Spreads figures that start together over the loop: id 1 begins at about 0.62 of it, id 2
        // at about 0.24.
        if (isOffbeat && state->wrapMode == WrapMode::Loop)
            state->SetNormalizedTime(Fraction(static_cast<float>(Object().Id() % 1000) * std::numbers::phi_v<float>));
    }
    // With no pose shown yet both are 0, and Apply then leaves out its division by the length.
    fadeLength = fadeLeft = isShown ? seconds : 0;
    Evaluate();
    for (Binding& binding : bindings) {
        // With 10 shown and 4 wanted the offset is 6. Halfway through the fade a quarter of it is
        // left, which gives 5.5 if the clip still wants 4.
        const Vec3 gap = binding.shown - binding.wanted;
        binding.fadeOffset = binding.property == Property::Rotation ? ShortestTurn(gap) : gap;
    }
    Apply();
    return true;
}

void Animation::Stop() {
    Rewind();
    playing = nullptr;
}

void Animation::Rewind() {
    if (playing) playing->time = 0;
}

void Animation::Sample() {
    if (!playing) return;
    Evaluate();
    Apply();
}

void Animation::OnEnable() {
    if (!playAutomatically || defaultClip.empty()) return;
    // Play would let a clip that is still playing run on, so it is stopped first.
    Stop();
    if (Play()) Sample();  // A physics step may come before the next frame.
}

void Animation::OnLateFrame() {
    if (AnimationState* state = playing) {
        state->time += Clock::Delta() * state->speed;
        const bool isOver = state->wrapMode == WrapMode::Once && (state->time >= state->Length() || state->time < 0);
        // Dropping the rest of the fade lands the last sample on the clip's own end pose. Stop has
        // to follow Sample, which does nothing without a playing clip.
        fadeLeft = isOver ? 0 : fadeLeft - Clock::Delta();
        Sample();
        if (isOver) Stop();
    }
    isShown = true;
}

void Animation::Evaluate() {
    // A property without a track in this clip returns to rest instead of keeping the previous
    // clip's value.
    for (Binding& binding : bindings) binding.wanted = AtRest(binding.property);
    const float phase = Phase(*playing);
    for (const auto& [channel, curve] : playing->Clip().tracks) bindings[channel].wanted = curve.Evaluate(phase);
}

void Animation::Apply() {
    const float gapLeft = fadeLeft > 0 ? Eased(Ease::InQuad, fadeLeft / fadeLength) : 0;
    for (Binding& binding : bindings) {
        const Vec3 value = binding.wanted + binding.fadeOffset * gapLeft;
        SceneObject* part = binding.part;
        if (!part || (isShown && value == binding.shown)) continue;
        binding.shown = value;
        switch (binding.property) {
            case Property::Position: part->SetLocalPosition(binding.rest.position + value); break;
            case Property::Rotation: part->SetLocalRotation(binding.rest.rotation * FromEuler(value)); break;
            case Property::Scale: part->SetLocalScale(binding.rest.scale * value); break;
        }
    }
}

}  // namespace engine
