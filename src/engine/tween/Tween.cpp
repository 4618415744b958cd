#include "engine/tween/Tween.h"

#include <algorithm>

namespace engine {

bool Tween::IsOver() const {
    return isOver || !bound.IsAlive() || onUpdate.IsOrphan() || onRunEnd.IsOrphan() || onComplete.IsOrphan();
}

void Tween::Advance(float delta) {
    constexpr double roundingError = 1e-5;
    elapsed += delta;
    if (elapsed < 0) return;

    const bool isRunOver = elapsed >= duration - roundingError;
    if (onUpdate) onUpdate(std::lerp(from, to, Eased(ease, isRunOver ? 1 : static_cast<float>(elapsed / duration))));
    if (!isRunOver || IsOver()) return;

    // The time that is over counts toward the next run, so a repetition keeps its pace at any frame rate.
    elapsed = std::min(elapsed - duration, duration);
    if (runsLeft > 0) --runsLeft;
    onRunEnd();
    if (runsLeft != 0 || IsOver()) return;
    isOver = true;
    onComplete();
}

}  // namespace engine
