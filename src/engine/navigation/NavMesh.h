#pragma once

#include <array>
#include <optional>

#include "engine/physics/Bounds.h"

namespace engine {

/// The first corners of a way over the mesh, without its start.
struct NavPath {
    std::array<Vec3, 12> corners{};
    int count = 0;
};

/// The pieces of the mesh's boundary near a point. Seen from above, the mesh lies to the right of each.
struct NavEdges {
    static constexpr float Range = 0.9f;

    struct Edge {
        Vec3 from, to;
    };
    std::array<Edge, 8> pieces{};
    int count = 0;
};

/// The scene's one navigation mesh, made of tiles. `NavSurface`s say where it has to be built.
namespace NavMesh {

/// Has the tiles of a region built anew, from the scenery that is there by then.
void Invalidate(const Bounds& region);
/// The frame loop's side: builds a few of the tiles that wait.
void Update();
/// Changes whenever a tile does.
int Version();

/// Whether `point` is on or right beside the mesh.
bool Contains(Vec3 point);
/// Nothing when the mesh does not contain `point`.
std::optional<NavEdges> EdgesNear(Vec3 point);
/// Ends as near to `to` as one can get. Empty when the mesh does not contain `from`.
NavPath FindPath(Vec3 from, Vec3 to);

}  // namespace NavMesh
}  // namespace engine
