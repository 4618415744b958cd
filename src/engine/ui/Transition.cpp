/*
 * Plays a list of timed steps, each of which blends one part of a panel from one look to another.
 * The constructor reads the steps, finds their targets and works out the total length; `Play`
 * rewinds, and `Advance` applies each step that has begun.
 */
#include "engine/ui/Transition.h"

#include <algorithm>

#include "engine/ui/Panel.h"

namespace engine::ui {

void Transition::Step::Describe(Fields& fields) {
    fields("target", path)("at", at)("time", time)("ease", ease)("from", from)("to", to);
}

Transition::Transition(std::string name, const Json& json, Panel& panel) : name(std::move(name)) {
    Fields fields(json);
    fields.Required("steps", steps)("autoPlay", isPlaying)("loop", isLooping).RejectUnknown();
    for (Step& step : steps) {
        step.target = panel.Find(step.path);
        fields.Check(step.target, "there is no target \"" + step.path + "\"");
        step.from.Complete(step.to, *step.target);
        // The start was completed first, so this end is filled in from a finished `from`.
        step.to.Complete(step.from, *step.target);
        // The latest end counts, not the sum: steps at 0 for 0.5 and at 0.3 for 0.4 give 0.7.
        length = std::max(length, step.at + step.time);
    }
    fields.Check(!isLooping || length > 0, "a loop must take some time");
}

void Transition::Play() {
    isPlaying = true;
    elapsed = 0;
    // Applies the steps that start at 0 right away, rather than at the next update.
    Advance(0);
}

void Transition::Advance(float seconds) {
    if (!isPlaying) return;
    elapsed += seconds;
    for (const Step& step : steps) {
        // A step that has not begun leaves its target alone, and a target that is gone is passed
        // over.
        if (elapsed < step.at || !step.target) continue;
        const float fraction = step.time > 0 ? Clamp01((elapsed - step.at) / step.time) : 1;
        step.from.Toward(step.to, Eased(step.ease, fraction)).ApplyTo(*step.target);
    }
    // The overshoot carries into the next round: with a length of 2, an elapsed 2.1 becomes 0.1. A
    // length of 0 would give NaN, hence the check in the constructor.
    if (isLooping)
        elapsed = std::fmod(elapsed, length);
    else
        isPlaying = elapsed < length;
}

}  // namespace engine::ui
