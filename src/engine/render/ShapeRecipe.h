#pragma once

#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Grid.h"
#include "engine/render/Surfaces.h"

namespace engine {

/// One entry of a mesh's list of shapes, as it is written.
struct ShapeRecipe {
    static constexpr int MaxSlots = 4;

    std::optional<Vec3> box, sphere;
    std::optional<Vec2> capsule, cylinder, cone, torus;
    std::vector<Vec2> prism;
    std::optional<std::vector<ShapeRecipe>> shapes;

    float round = 0;
    float tip = 0;
    float height = 0.1f;
    float arc = 360;
    int detail = 2;
    int roundDetail = 1;
    std::optional<int> sides;
    bool isFaceted = false;

    Vec3 position = Zero;
    Vec3 euler = Zero;
    Vec3 scale = One;
    bool isMirrored = false;
    int around = 1;
    Grid grid;

    Color color;
    std::optional<Color> shade;
    float glow = 0;
    int slot = 0;

    void Describe(Fields& fields);

    /// Empty for a group.
    Surface BuildSurface() const;
};

}  // namespace engine
