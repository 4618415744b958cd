#pragma once

#include <span>

#include "engine/input/Gestures.h"
#include "engine/scene/Component.h"

namespace engine {

/// Base of the components that make gestures of fingers. They read each frame in the order of their creation.
class Recogniser : public Component {
public:
    /// The fingers that are down or have lifted in this frame, oldest first.
    virtual void Read(std::span<Finger> fingers) = 0;

protected:
    /// The only finger on the screen, when it is not part of an exclusive gesture yet.
    static Finger* LoneFreeFinger(std::span<Finger> fingers) {
        return fingers.size() == 1 && !fingers.front().isClaimed ? &fingers.front() : nullptr;
    }

    static bool HasStrayed(const Finger& finger, float centimetres) {
        return finger.Travel() > centimetres * Gestures::PixelsPerCentimetre;
    }

private:
    void OnCreate() override { Gestures::Enlist(*this); }
};

}  // namespace engine
