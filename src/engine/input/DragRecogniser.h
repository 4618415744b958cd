#pragma once

#include "engine/core/Multicast.h"
#include "engine/input/Recogniser.h"

namespace engine {

/// One finger that moves. Reports in every frame from then on, until that finger lifts.
class DragRecogniser final : public Recogniser {
public:
    float moveTolerance = 0.25f;  ///< Centimetres that the finger must travel first.
    bool isExclusive = false;     ///< A dragging finger makes no tap or long press.
    Multicast<void(const DragGesture&)> onGesture;

    void Describe(Fields& fields) override { fields("moveTolerance", moveTolerance)("exclusive", isExclusive); }
    void Read(std::span<Finger> fingers) override;

private:
    void Report(GesturePhase phase, Vec2 position);

    DragGesture drag;
};

}  // namespace engine
