/*
 * Keeps a tiled Detour mesh up to date and answers where one can stand, which edges are near and
 * which way to go. Invalidate only queues tiles, and Update builds a few from the front. A query
 * also builds the tile under its point at once if that tile waits, so even a question can change
 * the mesh and its version. Each query first snaps its point to a Spot; a Spot without a polygon
 * means that the mesh is out of reach.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourLocalBoundary.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <set>
#include <vector>

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavTile.h"

namespace engine::NavMesh {
namespace {

using TileIndex = glm::ivec2;

// Detour packs tile and polygon numbers into each reference. With 32-bit references, these two
// limits take 10 bits each and leave 12 for the salt, of which Detour demands at least 10.
constexpr int MaxTiles = 1024;
constexpr int MaxPolygonsInTile = 1024;
constexpr int SearchNodes = 1024;
constexpr int LongestCorridor = 128;
/// A tile takes about half a millisecond.
constexpr int TilesInOneUpdate = 3;

/// How far from the mesh a point may lie and still be on it, and how far to look for the place nearest to a goal.
constexpr Vec3 StandingReach{0.6f, 0.5f, 0.6f};
constexpr std::array GoalReaches{Vec3{2, 2, 2}, Vec3{32, 8, 32}};

struct State {
    State() {
        const dtNavMeshParams layout{{0, 0, 0}, NavTile::Size, NavTile::Size, MaxTiles, MaxPolygonsInTile};
        mesh.init(&layout);
        // The query keeps a pointer to `mesh`, so a State has to stay where it was made.
        query.init(&mesh, SearchNodes);
    }

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<TileIndex> waiting;               ///< In the order asked for.
    std::set<std::pair<int, int>> waitingLookup;  ///< The same, to be found at once.
    int version = 0;
};

/// A point on the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point = Zero;
};

/// Clamped to what a tile's index can hold: the mesh has no tiles that far out, so nothing is lost.
TileIndex TileAt(Vec3 point) {
    constexpr float FarthestTile = 1e6f;
    return glm::clamp(glm::floor(Vec2{point.x, point.z} / NavTile::Size), -FarthestTile, FarthestTile);
}

// The index is taken by value because Update passes the front of the very list that is erased from
// here.
void BuildIfWaiting(TileIndex index) {
    State& state = Immortal<State>();
    if (state.waitingLookup.erase({index.x, index.y}) == 0) return;
    std::erase(state.waiting, index);
    // Counted before the build, so that ground which has vanished and leaves no new tile is
    // noticed too.
    ++state.version;
    // The old tile has to go first, since Detour refuses to add one where another still lies.
    state.mesh.removeTile(state.mesh.getTileRefAt(index.x, index.y, 0), nullptr, nullptr);

    NavTile tile = NavTile::Build(index.x, index.y);
    if (!tile.data) return;
    // With this flag the mesh frees the data itself, but only once it has accepted the tile. After
    // a failure `tile` still owns it.
    if (dtStatusSucceed(state.mesh.addTile(tile.data.get(), tile.byteCount, DT_TILE_FREE_DATA, 0, nullptr)))
        static_cast<void>(tile.data.release());
    else
        Log::Problem("the navigation mesh has no room for more ground at {}, {}", index.x, index.y);
}

Spot Nearest(Vec3 point, Vec3 reach) {
    const State& state = Immortal<State>();
    Spot spot;
    state.query.findNearestPoly(&point.x, &reach.x, &state.filter, &spot.polygon, &spot.point.x);
    return spot;
}

/// Whoever asks about the place where they stand does not wait for its tile.
Spot Under(Vec3 point) {
    BuildIfWaiting(TileAt(point));
    // A narrow probe comes first, so that ground straight below or above the point is preferred to
    // a place beside it.
    const Spot spot = Nearest(point, {0.01f, StandingReach.y, 0.01f});
    const bool isRightOnIt = spot.polygon && Length(Flat(spot.point - point)) < 0.01f;
    if (isRightOnIt) return spot;
    const Spot beside = Nearest(point, StandingReach);
    // The search reaches out in a box, so its result is held to a circle: 0.6 along both axes
    // would be about 0.85 away.
    return Length(Flat(beside.point - point)) <= StandingReach.x ? beside : Spot{};
}

bool IsInPlainSight(const Spot& from, const Spot& to) {
    const State& state = Immortal<State>();
    dtRaycastHit hit{};
    state.query.raycast(from.polygon, &from.point.x, &to.point.x, &state.filter, 0, &hit);
    // Detour gives the fraction of the way at which a wall is hit, or a huge value when there is
    // none. The small slack lets a goal right on an edge count as seen.
    return hit.t >= 0.999f;
}

}  // namespace

void Invalidate(const Bounds& region) {
    if (region.IsEmpty()) return;
    State& state = Immortal<State>();
    const Bounds affected = region.Grown(StandingReach.x);
    const TileIndex low = TileAt(affected.low);
    const TileIndex high = TileAt(affected.high);
    // A tile that already waits keeps its place in the queue and is not added twice.
    for (int z = low.y; z <= high.y; ++z)
        for (int x = low.x; x <= high.x; ++x)
            if (state.waitingLookup.emplace(x, z).second) state.waiting.emplace_back(x, z);
}

void Update() {
    const std::vector<TileIndex>& waiting = Immortal<State>().waiting;
    for (int built = 0; built < TilesInOneUpdate && !waiting.empty(); ++built) BuildIfWaiting(waiting.front());
}

int Version() { return Immortal<State>().version; }

bool Contains(Vec3 point) { return Under(point).polygon != 0; }

std::optional<NavEdges> EdgesNear(Vec3 point) {
    const Spot spot = Under(point);
    if (!spot.polygon) return std::nullopt;

    State& state = Immortal<State>();
    dtLocalBoundary boundary;
    boundary.update(spot.polygon, &spot.point.x, NavEdges::Range, &state.query, &state.filter);
    NavEdges edges;
    for (; edges.count < boundary.getSegmentCount(); ++edges.count) {
        // A segment is six floats, its start and then its end.
        const float* ends = boundary.getSegment(edges.count);
        edges.pieces.at(edges.count) = {Flat(glm::make_vec3(ends)), Flat(glm::make_vec3(ends + 3))};
    }
    return edges;
}

NavPath FindPath(Vec3 from, Vec3 to) {
    const Spot start = Under(from);
    if (!start.polygon) return {};
    Spot goal = Under(to);
    // The wide search runs only when the near one has found nothing.
    for (const Vec3 reach : GoalReaches)
        if (!goal.polygon) goal = Nearest(to, reach);
    if (!goal.polygon) return {};
    if (IsInPlainSight(start, goal)) return {{goal.point}, 1};

    const State& state = Immortal<State>();
    std::array<dtPolyRef, LongestCorridor> corridor;
    int length = 0;
    state.query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &state.filter, corridor.data(),
                         &length, LongestCorridor);
    if (length == 0) return {};
    // The corridor stops short when the goal cannot be reached or lies more than 128 polygons
    // away. The goal then moves to the point of the last polygon that is nearest to `to`.
    if (corridor[length - 1] != goal.polygon)
        state.query.closestPointOnPoly(corridor[length - 1], &to.x, &goal.point.x, nullptr);

    NavPath path;
    state.query.findStraightPath(&start.point.x, &goal.point.x, corridor.data(), length, &path.corners[0].x, nullptr,
                                 nullptr, &path.count, static_cast<int>(path.corners.size()));
    // Detour puts the start first, so start, corner, goal becomes corner, goal with a count of 2.
    // The start takes one of the 12 places, which leaves at most 11 corners of a long way.
    if (path.count > 1) {
        std::shift_left(path.corners.begin(), path.corners.end(), 1);
        --path.count;
    }
    return path;
}

}  // namespace engine::NavMesh
