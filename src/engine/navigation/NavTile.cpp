/*
 * Turns the scenery around one grid square into a block of Detour navigation data. Collider
 * triangles are rasterized into a Recast heightfield, narrowed to where a walker fits, traced into
 * polygons and packed. Each stage reads the result of the one before. The work reaches a border
 * beyond the square, and a square without ground or polygons gives a tile without data.
 */
#include "engine/navigation/NavTile.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float CellSize = 0.1f;
constexpr float CellHeight = 0.05f;
/// Ground farther than this above or below y 0 is not walked on.
constexpr float HeightRange = 10;
constexpr float SteepestWalkable = 0.7f;  ///< The least upward part of a floor's normal.

// In cells.
constexpr int WalkerRadius = 3;
// In cells of 0.05 this is 0.9 of headroom, and the climb below is 0.15.
constexpr int WalkerHeight = 18;
constexpr int WalkerClimb = 3;
// Erosion also eats inward from the grid's edge by the walker's radius, so the border must be at
// least that wide to keep the tile itself whole.
constexpr int Border = WalkerRadius + 3;
// 6.4 / 0.1 gives 64 cells, and 6 more on each side make 76. Adding 0.5 keeps float error from
// losing a cell in the cast.
constexpr int GridSize = static_cast<int>(NavTile::Size / CellSize + 0.5f) + 2 * Border;
constexpr float OutlineError = 1;
constexpr int SmallestIsland = 4;
constexpr int SmallestUnmergedRegion = 400;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// False when there is no ground at all.
bool Rasterize(rcContext& context, const Bounds& region, rcHeightfield& field) {
    bool hasGround = false;
    std::vector<Vec3> corners;
    for (Collider* collider : Physics::Scenery(region)) {
        if (!collider->shapesPaths) continue;
        const bool isGround = Physics::IsGround(collider->Object().layer);
        const float middle = collider->WorldBounds().Center().y;
        hasGround |= isGround;
        corners.clear();
        collider->AppendTriangles(corners);
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 a = corners[i], b = corners[i + 1], c = corners[i + 2];
            // Without the sign a triangle's winding does not matter, but undersides pass as level
            // too.
            const bool isLevel = std::abs(Normalized(Cross(b - a, c - a)).y) > SteepestWalkable;
            // A floor box from y -1 to 0 has its middle at -0.5, so its bottom face is dropped
            // instead of becoming a second floor inside the box.
            if (isGround && isLevel && std::max({a.y, b.y, c.y}) < middle) continue;  // An underside.
            // Walls and steep ground go in as unwalkable, so that they still block the way.
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, isGround && isLevel ? RC_WALKABLE_AREA : RC_NULL_AREA,
                                field);
        }
    }
    return hasGround;
}

bool BuildPolygons(const Bounds& region, rcPolyMesh& polygons) {
    rcContext context(false);
    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *field, GridSize, GridSize, &region.low.x, &region.high.x, CellSize,
                             CellHeight) ||
        !Rasterize(context, region, *field))
        return false;
    rcFilterWalkableLowHeightSpans(&context, WalkerHeight, *field);

    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // Erosion precedes the regions, so the outlines already keep a walker's radius away from walls
    // and edges.
    return rcBuildCompactHeightfield(&context, WalkerHeight, WalkerClimb, *field, *open) &&
           rcErodeWalkableArea(&context, WalkerRadius, *open) &&
           rcBuildRegionsMonotone(&context, *open, Border, SmallestIsland, SmallestUnmergedRegion) &&
           rcBuildContours(&context, *open, OutlineError, 0, *outlines) && outlines->nconts > 0 &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

}  // namespace

NavTile NavTile::Build(int x, int z) {
    const Vec3 corner = Vec3(x, 0, z) * Size;
    const Bounds square{corner - Up * HeightRange, corner + Vec3{Size, HeightRange, Size}};
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!BuildPolygons(square.Grown(Border * CellSize), *polygons)) return {};
    std::fill_n(polygons->flags, polygons->npolys, 1);  // A query passes over a polygon without flags.

    dtNavMeshCreateParams source{};
    source.verts = polygons->verts;
    source.vertCount = polygons->nverts;
    source.polys = polygons->polys;
    source.polyAreas = polygons->areas;
    source.polyFlags = polygons->flags;
    source.polyCount = polygons->npolys;
    source.nvp = polygons->nvp;
    source.walkableHeight = WalkerHeight * CellHeight;
    source.walkableRadius = WalkerRadius * CellSize;
    source.walkableClimb = WalkerClimb * CellHeight;
    source.tileX = x;
    source.tileY = z;
    source.cs = CellSize;
    source.ch = CellHeight;
    // Recast has already taken the border off these bounds, so neighbouring tiles meet at the
    // square's edges.
    rcVcopy(source.bmin, polygons->bmin);
    rcVcopy(source.bmax, polygons->bmax);

    NavTile tile;
    // Detour allocates the block, hence the tile's `dtFree`. On failure the tile stays without
    // data.
    if (unsigned char* data = nullptr; dtCreateNavMeshData(&source, &data, &tile.byteCount)) tile.data.reset(data);
    return tile;
}

}  // namespace engine
