/*
 * Waits for a free finger to stray beyond the tolerance, then follows it by its id alone until it
 * lifts or is missing from the span. `drag` carries the phase and last position between frames.
 */
#include "engine/input/DragRecogniser.h"

#include <algorithm>

namespace engine {

void DragRecogniser::Read(std::span<Finger> fingers) {
    if (drag.phase == GesturePhase::Started || drag.phase == GesturePhase::Updated) {
        const auto finger = std::ranges::find(fingers, drag.finger, &Finger::id);
        if (finger == fingers.end())
            Report(GesturePhase::Ended, drag.position);
        else
            Report(finger->isLifted ? GesturePhase::Ended : GesturePhase::Updated, finger->position);
        return;
    }
    Finger* finger = LoneFreeFinger(fingers);
    if (!finger || finger->isLifted || !HasStrayed(*finger, moveTolerance)) return;
    finger->isClaimed = isExclusive;
    // Starting from where the finger went down makes the first `deltaMove` cover the tolerance
    // too: from 0 to 0.3 it is 0.3.
    drag = {.finger = finger->id, .startPosition = finger->startPosition, .position = finger->startPosition};
    Report(GesturePhase::Started, finger->position);
}

void DragRecogniser::Report(GesturePhase phase, Vec2 position) {
    drag.phase = phase;
    drag.deltaMove = position - drag.position;
    drag.position = position;
    onGesture(drag);
}

}  // namespace engine
