/*
 * Holds the axis-aligned box with which solids and queries are compared cheaply before their exact
 * shapes are.
 */
#pragma once

#include <glm/common.hpp>
#include <limits>

#include "engine/core/Math.h"

namespace engine {

/// An unturned box in the world. A new one is empty.
struct Bounds {
    // Inverted extremes make `With` on an empty box return the other box.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    bool operator==(const Bounds&) const = default;
    bool IsEmpty() const { return low.x > high.x; }
    Vec3 Center() const { return (low + high) / 2.0f; }
    Bounds Grown(float margin) const { return {low - margin, high + margin}; }
    Bounds With(const Bounds& other) const { return {glm::min(low, other.low), glm::max(high, other.high)}; }
    // Boxes that merely touch overlap, so a flat box, as around a level ray, still finds things.
    bool Overlaps(const Bounds& other) const {
        return low.x <= other.high.x && low.z <= other.high.z && low.y <= other.high.y && high.x >= other.low.x &&
               high.z >= other.low.z && high.y >= other.low.y;
    }
};

}  // namespace engine
