#pragma once

#include <optional>

#include "engine/physics/Shape.h"

namespace engine {

/// The least upward part of a normal that a body can stand on: a face within 60° of level holds a body up, and a
/// steeper one does not.
constexpr float SteepestGround = 0.5f;

/// Where one shape comes nearest to another. One point is enough, since no contact ever turns a body.
struct Touch {
    Vec3 point;   ///< On the other shape.
    Vec3 normal;  ///< Away from the other shape.
    float gap;    ///< Negative when they overlap.
    bool hasGrip = false;
};

/// Nothing when the shapes are more than `reach` apart.
std::optional<Touch> FindTouch(const PlacedShape& one, const PlacedShape& other, float reach);

/// `FindTouch` for a body and the ground. A capsule stands as if its foot were flat, so that the edges where two
/// floors meet neither lift it nor slow it, and it slips off an edge that it overhangs.
std::optional<Touch> FindFooting(const PlacedShape& body, const PlacedShape& ground, float groundTop, float reach);

}  // namespace engine
