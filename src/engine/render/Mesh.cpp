/*
 * Turns a JSON list of shape recipes into one triangle mesh. `Builder` goes through each recipe
 * and its nested members, places every copy by a matrix, appends the vertices to the mesh and
 * collects the indices by material slot. `Finish` comes last and only once: it measures the box,
 * joins the indices of the slots into one array and moves the mesh out.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/render/ShapeRecipe.h"

namespace engine {
namespace {

constexpr std::size_t MaxVertices = 500'000;

/// Unlike poses, matrices can shear and mirror, which nested groups need.
using Placement = glm::mat4;

// Gives one placement for each turn and grid offset, and twice as many when mirrored: 4 turns of 3
// offsets make 12, or 24 with their mirror images.
std::vector<Placement> CopiesOf(const ShapeRecipe& shape) {
    const Placement unmoved(1);
    std::vector<Placement> copies;
    for (int turn = 0; turn < shape.around; ++turn) {
        for (const Vec3 offset : shape.grid.Offsets()) {
            // Read from the right: the shape is scaled, turned by its own angles, moved to its
            // place in the grid, and then swung round the group's upward axis. With `around` at 4
            // the swings are 0°, 90°, 180° and 270°.
            const Placement copy = glm::mat4_cast(AngleAxis(360.0f * turn / shape.around, Up)) *
                                   glm::translate(unmoved, shape.position + offset) *
                                   glm::mat4_cast(FromEuler(shape.euler)) * glm::scale(unmoved, shape.scale);
            copies.push_back(copy);
            // Mirrors the placed copy across x = 0 of the group. This reverses the winding of its
            // triangles, which `AddTriangle` puts right.
            if (shape.isMirrored) copies.push_back(glm::scale(unmoved, Vec3{-1, 1, 1}) * copy);
        }
    }
    return copies;
}

class Builder {
public:
    explicit Builder(const Json& source) : source(source) {}

    void Add(const ShapeRecipe& shape, const Placement& parent) {
        // Built once for all copies, which differ only in placement.
        const Surface surface = shape.BuildSurface();
        for (const Placement& copy : CopiesOf(shape)) {
            // Members are placed inside each copy of their group, so counts multiply with depth: 3
            // copies of a group whose member has 4 make 12.
            if (shape.shapes)
                for (const ShapeRecipe& member : *shape.shapes) Add(member, parent * copy);
            AddSurface(shape, surface, parent * copy);
        }
    }

    Mesh Finish() {
        // Has to come before `front()`, which an empty list does not have.
        if (mesh.vertices.empty()) source.Fail("a mesh has at least one shape");
        mesh.low = mesh.high = mesh.vertices.front().position;
        for (const Mesh::Vertex& vertex : mesh.vertices) {
            mesh.low = glm::min(mesh.low, vertex.position);
            mesh.high = glm::max(mesh.high, vertex.position);
        }
        // A slot's place in the list is its number, so an empty one between others is kept. Runs
        // of 6, 0 and 3 indices become {0, 6}, {6, 0} and {6, 3}; only empty slots at the end are
        // dropped, and never the first.
        for (const auto& indices : bySlot) {
            mesh.slots.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(indices.size())});
            mesh.indices.insert(mesh.indices.end(), indices.begin(), indices.end());
        }
        while (mesh.slots.size() > 1 && mesh.slots.back().count == 0) mesh.slots.pop_back();
        return std::move(mesh);
    }

private:
    void AddSurface(const ShapeRecipe& shape, const Surface& surface, const Placement& placement) {
        // Tested before each surface, which stops nested copies from multiplying on and on.
        if (mesh.vertices.size() > MaxVertices) source.Fail("the mesh is too large");
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        // Under uneven scale the plain matrix would tilt normals off the surface. With a scale of
        // (2, 1, 1) the normal (1, 1, 0) has to become (0.5, 1, 0), not (2, 1, 0), before it is
        // normalised.
        const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
        for (const auto& [position, normal] : surface.points)
            mesh.vertices.push_back(
                {placement * glm::vec4(position, 1), glm::normalize(turnNormal * normal), shape.glow, shape.color});

        // Has to run before the triangles are added: the vertices from `first` on are then just
        // this surface's, and the copies made for facets take over the shaded colours.
        if (shape.shade) Shade(std::span(mesh.vertices).subspan(first), *shape.shade);
        for (const auto& [a, b, c] : surface.triangles) AddTriangle(shape, {first + a, first + b, first + c});
    }

    static void Shade(std::span<Mesh::Vertex> vertices, Color bottom) {
        if (vertices.empty()) return;
        const auto [lowest, highest] = std::ranges::minmax(vertices, {}, [](const auto& v) { return v.position.y; });
        // The lower bound avoids dividing by zero for a level shape, whose vertices then all take
        // the bottom colour.
        const float height = std::max(highest.position.y - lowest.position.y, 1e-6f);
        for (Mesh::Vertex& vertex : vertices)
            vertex.color = Lerp(bottom, vertex.color, (vertex.position.y - lowest.position.y) / height);
    }

    /// Winds it by its corners' normals, and leaves it out when it has no area.
    void AddTriangle(const ShapeRecipe& shape, std::array<std::uint32_t, 3> corners) {
        const Mesh::Vertex a = mesh.vertices[corners[0]], b = mesh.vertices[corners[1]], c = mesh.vertices[corners[2]];
        // With the edges normalised first, the result depends on the triangle's angles and not on
        // its size, so tiny triangles are kept.
        const Vec3 area = Cross(Normalized(b.position - a.position), Normalized(c.position - a.position));
        Vec3 facing = Normalized(area);
        if (facing == Zero || Normalized(c.position - b.position) == Zero) return;
        // The corners' normals tell which side is outside. `facing` is reversed along with the
        // winding because a faceted triangle uses it as its normal.
        if (Dot(facing, a.normal + b.normal + c.normal) < 0) {
            std::swap(corners[1], corners[2]);
            facing = -facing;
        }

        auto& indices = bySlot[shape.slot];
        for (std::uint32_t corner : corners) {
            // Each corner gets a vertex of its own with the triangle's normal, since a vertex
            // shared with a neighbour would smooth the edge between them.
            if (shape.isFaceted) {
                Mesh::Vertex flat = mesh.vertices[corner];
                flat.normal = facing;
                corner = static_cast<std::uint32_t>(mesh.vertices.size());
                mesh.vertices.push_back(flat);
            }
            indices.push_back(corner);
        }
    }

    const Json& source;
    Mesh mesh;
    // Indexed by a shape's `slot`, which has to lie below `MaxSlots`.
    std::array<std::vector<std::uint32_t>, ShapeRecipe::MaxSlots> bySlot;
};

}  // namespace

Mesh Mesh::FromJson(const Json& json) {
    Builder builder(json);
    for (const Json& shape : json.Items()) builder.Add(Read<ShapeRecipe>(shape), Placement(1));
    return builder.Finish();
}

}  // namespace engine
