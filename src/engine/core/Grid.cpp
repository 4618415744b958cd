/*
 * Reads a grid's counts and steps and turns them into one offset per cell, x running fastest.
 */
#include "engine/core/Grid.h"

namespace engine {

void Grid::Describe(Fields& fields) {
    constexpr float MaxCells = 2000;
    fields.Required("count", count)("step", step);
    // The minimum equals One only if no axis is below 1.
    fields.Check(glm::floor(count) == count && glm::min(count, One) == One && count.x * count.y * count.z <= MaxCells,
                 "a grid has whole counts of at least 1, and at most 2000 cells");
}

std::vector<Vec3> Grid::Offsets() const {
    std::vector<Vec3> offsets;
    for (float z = 0; z < count.z; ++z)
        for (float y = 0; y < count.y; ++y)
            for (float x = 0; x < count.x; ++x) offsets.push_back((Vec3{x, y, z} - (count - One) / 2.0f) * step);
    return offsets;
}

}  // namespace engine
