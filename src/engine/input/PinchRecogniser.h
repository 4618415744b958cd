#pragma once

#include "engine/core/Multicast.h"
#include "engine/input/Recogniser.h"

namespace engine {

/// Two fingers that move apart or together.
class PinchRecogniser final : public Recogniser {
public:
    float moveTolerance = 0.25f;  ///< Centimetres by which their gap must change first.
    Multicast<void(const PinchGesture&)> onGesture;

    void Describe(Fields& fields) override { fields("moveTolerance", moveTolerance); }
    void Read(std::span<Finger> fingers) override;

private:
    std::optional<float> lastGap;  ///< While there are two fingers.
    bool isPinching = false;
};

}  // namespace engine
