#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The bare skin of one shape, centred on the origin. Its triangles may be wound either way, and some have no area.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };

    std::vector<Point> points;
    std::vector<std::array<int, 3>> triangles;
};

/// `steps` is always the number of steps in a quarter circle.
namespace Surfaces {

/// How an outline is swept round the y axis.
struct Sweep {
    int sides;
    float degrees;
};

Surface Box(Vec3 size, float round, int steps);
/// A sphere when it is no higher than it is wide.
Surface Capsule(float radius, float height, int steps, Sweep sweep);
Surface Cylinder(float radius, float height, float round, int steps, Sweep sweep);
Surface Cone(float radius, float tipRadius, float height, Sweep sweep);
Surface Torus(float ringRadius, float tubeRadius, int steps, Sweep sweep);
Surface Prism(std::span<const Vec2> outline, float height);

}  // namespace Surfaces
}  // namespace engine
