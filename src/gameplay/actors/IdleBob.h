#pragma once

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Math.h"

/// The up and down of a follower that waits: a sine wave of height `maxY`.
struct IdleBob {
    float angle = 0;      ///< The phase, in degrees.
    float smoothY = 250;  ///< Degrees a second.
    float maxY = 0.1f;

    /// Moves the phase on by the time step, and gives the height above the middle.
    float Step() {
        angle += engine::Clock::Delta() * smoothY;
        return maxY * std::sin(engine::Radians(angle));
    }
};
