/*
 * Builds the skins of simple solids. The round ones draw an outline in two dimensions and sweep it
 * about the y axis: AddColumn places a copy of it at each angle, and JoinColumns stitches
 * neighbours together with quads. Box moves such columns out to its corners, while Prism builds
 * the faces of each edge directly. Points are repeated where normals must differ, which gives hard
 * edges.
 */
#include "engine/render/Surfaces.h"

#include <algorithm>

namespace engine::Surfaces {
namespace {

/// A point of an outline: x is the distance from the axis.
struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};
using Outline = std::vector<OutlinePoint>;

/// Angles count from straight up, outward and down.
void AddArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    // With a radius of 0 the points coincide but their normals still turn, so an unrounded edge
    // comes out hard. `steps` must be at least 1.
    for (int step = 0; step <= steps; ++step) {
        const float angle = Radians(Lerp(fromDegrees, toDegrees, static_cast<float>(step) / steps));
        const Vec2 normal{std::sin(angle), std::cos(angle)};
        outline.push_back({centre + normal * radius, normal});
    }
}

void AddQuad(Surface& surface, int a, int b, int c, int d) {
    surface.triangles.push_back({a, b, c});
    surface.triangles.push_back({a, c, d});
}

void AddColumn(Surface& surface, const Outline& outline, float degrees, Vec3 offset = Zero) {
    const Vec3 outward{std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))};
    for (const auto& [position, normal] : outline)
        surface.points.push_back({offset + outward * position.x + Up * position.y, outward * normal.x + Up * normal.y});
}

// Points lie column after column, so with 5 rows, row 2 of column 1 is point 7. The columns must
// start at point 0 of the surface and be equally long.
void JoinColumns(Surface& surface, int left, int right, int rows) {
    for (int row = 0; row + 1 < rows; ++row)
        AddQuad(surface, left * rows + row, right * rows + row, right * rows + row + 1, left * rows + row + 1);
}

Surface Swept(const Outline& outline, Sweep sweep) {
    Surface surface;
    // There is one column more than there are sides, so a full turn repeats its first column at
    // the end. The sweep is centred on +z: 180 degrees run from -90 to 90.
    for (int side = 0; side <= sweep.sides; ++side)
        AddColumn(surface, outline, sweep.degrees * (static_cast<float>(side) / sweep.sides - 0.5f));
    for (int side = 0; side < sweep.sides; ++side)
        JoinColumns(surface, side, side + 1, static_cast<int>(outline.size()));
    return surface;
}

/// From the top to the bottom of a wall whose two edges are rounded.
Outline RoundedWall(float inset, float halfHeight, float round, int steps) {
    Outline outline;
    AddArc(outline, {inset, halfHeight - round}, round, 0, 90, steps);
    AddArc(outline, {inset, round - halfHeight}, round, 90, 180, steps);
    return outline;
}

Outline Capped(Outline wall) {
    wall.insert(wall.begin(), {{0, wall.front().position.y}, {0, 1}});
    wall.push_back({{0, wall.back().position.y}, {0, -1}});
    return wall;
}

}  // namespace

Surface Box(Vec3 size, float round, int steps) {
    const Vec3 half = size / 2.0f;
    // Rounding stops at half the thinnest side, or the corner offsets below would turn negative.
    round = std::min({round, half.x, half.y, half.z});
    const Outline wall = RoundedWall(0, half.y, round, steps);
    const int rows = static_cast<int>(wall.size());

    Surface surface;
    constexpr std::array<Vec3, 4> Corners{{{1, 0, 1}, {1, 0, -1}, {-1, 0, -1}, {-1, 0, 1}}};
    // Each corner owns a quarter turn of columns, which forms its rounded edge. Joining the last
    // column of one corner to the first of the next forms a flat side.
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step)
            AddColumn(surface, wall, 90 * (corner + static_cast<float>(step) / steps),
                      Corners[corner] * (half - round));

    const int columns = 4 * (steps + 1);
    for (int column = 0; column < columns; ++column) JoinColumns(surface, column, (column + 1) % columns, rows);
    const int perCorner = (steps + 1) * rows;
    // In the first and last rows all columns of a corner meet in one spot, so one point per corner
    // will do. With 1 step there are 4 rows and 8 points a corner, and the top quad uses 0, 8, 16
    // and 24.
    for (const int row : {0, rows - 1})
        AddQuad(surface, row, row + perCorner, row + 2 * perCorner, row + 3 * perCorner);
    return surface;
}

Surface Capsule(float radius, float height, int steps, Sweep sweep) {
    Outline wall = RoundedWall(0, std::max(height / 2, radius), radius, steps);
    // With no straight part the arcs meet at the equator, and one of the doubled points goes. With
    // 2 steps, points 2 and 3 of the 6 coincide.
    if (height / 2 <= radius) wall.erase(wall.begin() + steps);
    return Swept(wall, sweep);
}

Surface Cylinder(float radius, float height, float round, int steps, Sweep sweep) {
    round = std::min({round, radius, height / 2});
    return Swept(Capped(RoundedWall(radius - round, height / 2, round, steps)), sweep);
}

Surface Cone(float radius, float tipRadius, float height, Sweep sweep) {
    const Vec2 tip{tipRadius, height / 2}, base{radius, -height / 2};
    // Square to the sloping side: radius 3, tip 0 and height 4 give (0.8, 0.6).
    const Vec2 slope = Normalized(Vec2{height, radius - tipRadius});
    return Swept(Capped({{tip, {0, 1}}, {tip, slope}, {base, slope}, {base, {0, -1}}}), sweep);
}

Surface Torus(float ringRadius, float tubeRadius, int steps, Sweep sweep) {
    Outline tube;
    AddArc(tube, {ringRadius, 0}, tubeRadius, 0, 360, 4 * steps);
    return Swept(tube, sweep);
}

Surface Prism(std::span<const Vec2> outline, float height) {
    Vec3 middle = Zero;
    for (const Vec2 point : outline) middle += Vec3{point.x, 0, point.y} / static_cast<float>(outline.size());

    Surface surface;
    const auto add = [&](Vec3 position, Vec3 normal) {
        surface.points.push_back({position, normal});
        return static_cast<int>(surface.points.size()) - 1;
    };
    const Vec3 rise = Up * (height / 2);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec3 a{from.x, 0, from.y}, b{to.x, 0, to.y};
        Vec3 outward = Normalized(Cross(Up, b - a));
        // The outline may run either way round, since this turns the normal away from the middle.
        // It relies on the middle lying on the inner side of each edge, as in a convex outline.
        if (Dot(outward, a - middle) < 0) outward = -outward;

        const std::array wall{add(a + rise, outward), add(b + rise, outward), add(b - rise, outward),
                              add(a - rise, outward)};
        AddQuad(surface, wall[0], wall[1], wall[2], wall[3]);
        surface.triangles.push_back({add(middle + rise, Up), add(a + rise, Up), add(b + rise, Up)});
        surface.triangles.push_back({add(middle - rise, Down), add(a - rise, Down), add(b - rise, Down)});
    }
    return surface;
}

}  // namespace engine::Surfaces
