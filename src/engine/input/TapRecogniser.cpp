/*
 * Reports a tap when a lone finger lifts soon and near its start, and counts taps that follow each
 * other quickly.
 */
#include "engine/input/TapRecogniser.h"

#include "engine/core/Clock.h"

namespace engine {

void TapRecogniser::Describe(Fields& fields) {
    fields("moveTolerance", moveTolerance)("longestPress", longestPress)("longestDelay", longestDelay);
    fields("exclusive", isExclusive);
}

void TapRecogniser::Read(std::span<Finger> fingers) {
    Finger* finger = LoneFreeFinger(fingers);
    if (!finger || !finger->isLifted || finger->isCancelled) return;
    if (finger->heldFor > longestPress || HasStrayed(*finger, moveTolerance)) return;
    finger->isClaimed = isExclusive;
    // The delay runs from the last lift to this press: after a lift at 10.0, a press at 10.2
    // continues the series even if it lifts at 10.5.
    const double pressTime = Clock::RealTime() - finger->heldFor;
    taps = pressTime - lastTapTime <= longestDelay ? taps + 1 : 1;
    lastTapTime = Clock::RealTime();
    onGesture({finger->position, taps});
}

}  // namespace engine
