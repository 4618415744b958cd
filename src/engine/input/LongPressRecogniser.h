#pragma once

#include "engine/core/Multicast.h"
#include "engine/input/Recogniser.h"

namespace engine {

/// One finger that stays on the spot. Reports once a press.
class LongPressRecogniser final : public Recogniser {
public:
    float duration = 1;       ///< Seconds.
    float moveTolerance = 5;  ///< Pixels.
    Multicast<void(const LongPressGesture&)> onGesture;

    void Describe(Fields& fields) override { fields("duration", duration)("moveTolerance", moveTolerance); }
    void Read(std::span<Finger> fingers) override;

private:
    bool isWaiting = false;
};

}  // namespace engine
