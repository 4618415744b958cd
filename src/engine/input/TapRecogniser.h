#pragma once

#include "engine/core/Multicast.h"
#include "engine/input/Recogniser.h"

namespace engine {

/// One finger that goes down and soon lifts, on the spot.
class TapRecogniser final : public Recogniser {
public:
    float moveTolerance = 0.5f;  ///< Centimetres.
    float longestPress = 0.5f;   ///< Seconds.
    float longestDelay = 0.3f;   ///< Seconds between two taps of one series.
    bool isExclusive = false;
    Multicast<void(const TapGesture&)> onGesture;

    void Describe(Fields& fields) override;
    void Read(std::span<Finger> fingers) override;

private:
    int taps = 0;
    double lastTapTime = 0;
};

}  // namespace engine
