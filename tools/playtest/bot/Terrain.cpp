/*
 * Finds ways to walk on a grid, asking the physics engine which cells have floor and no obstacle.
 * `FindWay` empties the cache first, so each search sees moving things where they are now, and
 * within one search a cell is tested only once however many neighbours ask about it.
 */
#include "playtest/bot/Terrain.h"

#include <algorithm>
#include <array>
#include <queue>

#include "engine/physics/Physics.h"

using namespace engine;

namespace {

constexpr int AmpleClearance = 3;
/// What a step costs, by the clearance of the cell it goes to.
constexpr std::array StepCost{0.0f, 12.0f, 2.0f, 1.0f};
// Ends the search when the goal cannot be reached; the best cell so far is then used.
constexpr std::size_t MaxCellsVisited = 4000;

LayerMask Mask(std::string_view layer) { return MaskOf(Layers::Find(layer).value()); }

}  // namespace

Terrain::Cell Terrain::Cell::At(Vec3 point) {
    // Rounds to the nearest centre, so cell 1 reaches from about 0.2 to 0.6. Truncation would make
    // the cell around zero twice as wide.
    return {static_cast<int>(std::lround(point.x / CellSize)), static_cast<int>(std::lround(point.z / CellSize))};
}

Vec3 Terrain::Cell::Centre() const { return Vec3(x, 0, z) * CellSize; }

bool Terrain::IsFree(Vec3 point) {
    static const LayerMask ground = Mask("Ground");
    static const LayerMask obstacles = Mask("Wall") | Mask("Hazard");
    constexpr Vec3 sole{0.08f, 0.1f, 0.08f};
    constexpr Vec3 body{0.2f, 0.3f, 0.2f};
    return Physics::CheckBox(Flat(point), sole, ground, Triggers::Ignore) &&
           !Physics::CheckBox(Flat(point) + Up * 0.4f, body, obstacles);
}

bool Terrain::IsFree(Cell cell) {
    const auto [entry, isNew] = seen.try_emplace(cell);
    if (isNew) entry->second = IsFree(cell.Centre());
    return entry->second;
}

int Terrain::Clearance(Cell cell) {
    // Ring 0 multiplies the offsets away and tests the cell itself, so a blocked cell gives 0. A
    // blocked neighbour gives 1. The second ring is sampled in eight directions only.
    for (int ring = 0; ring < AmpleClearance; ++ring)
        for (const auto& [x, z] : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}})
            if (!IsFree(Cell{cell.x + x * ring, cell.z + z * ring})) return ring;
    return AmpleClearance;
}

/// A*.
std::vector<Vec3> Terrain::FindWay(Vec3 from, Vec3 to) {
    struct Visit {
        float cost;
        Cell previous;
        int clearance;
    };
    using Candidate = std::pair<float, Cell>;

    seen.clear();
    const Cell start = Cell::At(from);
    // The straight distance in cells. As the cheapest step costs 1 per cell of length, this does
    // not overestimate what is left.
    const auto wayLeft = [to](Cell cell) { return Distance(cell.Centre(), Flat(to)) / CellSize; };
    std::map<Cell, Visit> visits{{start, {0, start, Clearance(start)}}};
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    open.emplace(0, start);

    Cell best = start;
    float bestWayLeft = INFINITY;
    while (!open.empty() && visits.size() < MaxCellsVisited && bestWayLeft > 2) {
        const Cell cell = open.top().second;
        open.pop();
        const Visit here = visits[cell];
        // Only a cell with some room around it can be the end of the way. If none is found, `best`
        // stays at the start and the way is empty.
        if (here.clearance >= 2 && wayLeft(cell) < bestWayLeft) {
            best = cell;
            bestWayLeft = wayLeft(cell);
        }
        for (int x = -1; x <= 1; ++x) {
            for (int z = -1; z <= 1; ++z) {
                const Cell next{cell.x + x, cell.z + z};
                if (visits.contains(next) || !IsFree(next)) continue;
                const int clearance = Clearance(next);
                // `next` is free, so its clearance is at least 1 and the zero cost is not used. A
                // diagonal step costs about 17 beside an edge but 1.4 in the open, so a long
                // detour beats walking along the edge.
                const float cost = here.cost + StepCost[clearance] * Length(Vec2(x, z));
                visits[next] = {cost, cell, clearance};
                open.emplace(cost + wayLeft(next), next);
            }
        }
    }

    std::vector<Vec3> way;
    // Walks back from the end, leaving out the start cell, hence the reversal below.
    for (Cell cell = best; cell != start; cell = visits[cell].previous) way.push_back(cell.Centre());
    std::ranges::reverse(way);
    return way;
}
