/*
 * Turns the changing gap between exactly two fingers into reports of a pinch.
 */
#include "engine/input/PinchRecogniser.h"

#include <algorithm>
#include <utility>

namespace engine {

void PinchRecogniser::Read(std::span<Finger> fingers) {
    if (fingers.size() != 2 || std::ranges::any_of(fingers, &Finger::isLifted)) {
        if (std::exchange(isPinching, false)) onGesture({GesturePhase::Ended, *lastGap});
        lastGap.reset();
        return;
    }
    const float gap = Distance(fingers[0].position, fingers[1].position);
    if (!lastGap) lastGap = gap;
    const float delta = gap - *lastGap;
    // Until the pinch starts, `lastGap` keeps the first gap, so slow changes add up: at 0.25
    // centimetres, it takes more than 20 pixels.
    if (std::abs(delta) <= (isPinching ? 0 : moveTolerance * Gestures::PixelsPerCentimetre)) return;
    lastGap = gap;
    onGesture({std::exchange(isPinching, true) ? GesturePhase::Updated : GesturePhase::Started, gap, delta});
}

}  // namespace engine
