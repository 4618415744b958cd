/*
 * Keeps no state of its own: `Gestures` clears `isNew` on a finger's second update, so a finger is
 * not reported again while held.
 */
#pragma once

#include "engine/core/Multicast.h"
#include "engine/input/Recogniser.h"

namespace engine {

/// Reports every finger that goes down.
class FingerDownDetector final : public Recogniser {
public:
    Multicast<void(const FingerEvent&)> onGesture;

    void Read(std::span<Finger> fingers) override {
        for (const Finger& finger : fingers)
            if (finger.isNew) onGesture({finger.id, finger.position});
    }
};

}  // namespace engine
