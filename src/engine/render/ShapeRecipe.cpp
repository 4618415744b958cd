/*
 * Reads one shape entry, checks its numbers and turns it into a bare surface. The checks in
 * Describe matter to BuildSurface, which takes the first kind that is set and divides by step
 * counts that must be at least 1.
 */
#include "engine/render/ShapeRecipe.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxDetail = 16;
constexpr int MaxAround = 128;

bool IsWithin(int value, int low, int high) { return value >= low && value <= high; }

// An absent size passes; a present one needs every component above 0.
template <class Vector>
bool IsPositive(const std::optional<Vector>& size) {
    return !size || glm::all(glm::greaterThan(*size, Vector(0)));
}

// Normals are divided where positions are multiplied, which keeps them square to the stretched
// skin. Factors of (2, 1, 1) turn (0.6, 0.8, 0) into (0.3, 0.8, 0), so the results need not have
// unit length.
Surface Stretched(Surface surface, Vec3 factors) {
    for (auto& [position, normal] : surface.points) {
        position *= factors;
        normal /= factors;
    }
    return surface;
}

}  // namespace

void ShapeRecipe::Describe(Fields& fields) {
    fields("box", box)("sphere", sphere)("capsule", capsule)("cylinder", cylinder)("cone", cone)("torus", torus);
    fields("prism", prism)("shapes", shapes)("round", round)("tip", tip)("height", height)("arc", arc);
    fields("detail", detail)("roundDetail", roundDetail)("sides", sides)("faceted", isFaceted);
    fields("pos", position)("rot", euler)("scale", scale)("mirror", isMirrored)("around", around)("grid", grid);
    fields("color", color)("shade", shade)("glow", glow)("slot", slot).RejectUnknown();

    // A prism counts only from 3 points on, so 2 points alone fail the check below.
    const std::array kinds{box.has_value(),  sphere.has_value(), capsule.has_value(), cylinder.has_value(),
                           cone.has_value(), torus.has_value(),  prism.size() >= 3,   shapes.has_value()};
    fields.Check(std::ranges::count(kinds, true) == 1,
                 "expected exactly one of box, sphere, capsule, cylinder, cone, torus, prism and shapes");
    fields.Check(IsPositive(box) && IsPositive(sphere) && IsPositive(capsule) && IsPositive(cylinder) &&
                     IsPositive(cone) && IsPositive(torus) && scale.x * scale.y * scale.z != 0,
                 "a shape's sizes are above 0");
    fields.Check(IsWithin(detail, 1, MaxDetail) && IsWithin(roundDetail, 1, MaxDetail), "detail runs from 1 to 16");
    fields.Check(IsWithin(sides.value_or(1), 1, MaxAround) && IsWithin(around, 1, MaxAround),
                 "sides and around run from 1 to 128");
    fields.Check(IsWithin(slot, 0, MaxSlots - 1), "slots run from 0 to 3");
}

Surface ShapeRecipe::BuildSurface() const {
    const Surfaces::Sweep sweep{sides.value_or(4 * detail), arc};
    if (box) return Surfaces::Box(*box, round, roundDetail);
    // A unit sphere is stretched, so `sphere` holds radii, not widths: (1, 2, 1) stands 4 high.
    if (sphere) return Stretched(Surfaces::Capsule(1, 0, detail, sweep), *sphere);
    if (capsule) return Surfaces::Capsule(capsule->x, capsule->y, detail, sweep);
    if (cylinder) return Surfaces::Cylinder(cylinder->x, cylinder->y, round, roundDetail, sweep);
    if (cone) return Surfaces::Cone(cone->x, tip, cone->y, sweep);
    if (torus) return Surfaces::Torus(torus->x, torus->y, detail, sweep);
    // A group without prism points ends here, and Prism makes an empty surface of it.
    return Surfaces::Prism(prism, height);
}

}  // namespace engine
