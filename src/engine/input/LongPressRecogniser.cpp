/*
 * Reports once when a lone finger has stayed down near its start for `duration`.
 */
#include "engine/input/LongPressRecogniser.h"

namespace engine {

void LongPressRecogniser::Read(std::span<Finger> fingers) {
    const Finger* finger = LoneFreeFinger(fingers);
    // Only a new finger starts the wait, so one that has strayed cannot resume it by coming back.
    isWaiting = finger && (isWaiting || finger->isNew) && !finger->isLifted && finger->Travel() <= moveTolerance;
    if (!isWaiting || finger->heldFor < duration) return;
    isWaiting = false;
    onGesture({finger->position});
}

}  // namespace engine
