#pragma once

#include <string>

#include "engine/core/Math.h"

/// Asks `CommonWindow` for the effect `name` over a point of the world.
struct PosInfo {
    int id = 0;
    std::string name;
    engine::Vec3 worldPos{};
};
