#pragma once

#include <compare>
#include <map>
#include <vector>

#include "engine/core/Math.h"

/// The bot's picture of where it can walk: a grid that it fills in by looking at the scene's colliders.
class Terrain {
public:
    static constexpr float CellSize = 0.4f;

    /// Floor to stand on, with nothing solid or deadly on it at this moment.
    static bool IsFree(engine::Vec3 point);

    /// The points of a way that keeps clear of edges where it can. Where there is no way to `to`, or none that keeps
    /// clear, it ends at the safe place nearest to it: the place to wait for a ferry.
    std::vector<engine::Vec3> FindWay(engine::Vec3 from, engine::Vec3 to);

private:
    struct Cell {
        int x, z;

        static Cell At(engine::Vec3 point);
        engine::Vec3 Centre() const;
        auto operator<=>(const Cell&) const = default;
    };

    bool IsFree(Cell cell);
    /// How many cells it is to the nearest one that is not free, counted up to 3.
    int Clearance(Cell cell);

    std::map<Cell, bool> seen;
};
