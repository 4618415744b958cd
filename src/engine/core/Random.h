#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// A stream of random numbers that is the same for the same seed, on any machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    /// From `low` up to but not including `high`; `low` when that range is empty.
    int Int(int low, int high);
    /// From `low` to `high`, both included.
    float Float(float low, float high);
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The one source for all that affects play. What is only drawn (particles) must not use it up.
RandomSource& Random();

}  // namespace engine
