/*
 * Builds a capsule from a radius and a tip-to-tip height under its object's scale.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius)("height", height).Check(radius > 0, "a capsule's radius is above 0");
}

void CapsuleCollider::Form(Shape& shape, Vec3 scale) const {
    scale = glm::abs(scale);
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // The shape wants half of the straight part: height 2 and radius 0.5 give 0.5. At 0 it is a
    // ball.
    shape.MakeCapsule(scaledRadius, std::max(0.0f, height * scale.y / 2 - scaledRadius));
}

}  // namespace engine
