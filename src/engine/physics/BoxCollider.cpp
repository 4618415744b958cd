/*
 * Gives a box collider its measures and builds its shape from them.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/Shape.h"

namespace engine {

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size).Check(size.x > 0 && size.y > 0 && size.z > 0, "a box's size is above 0");
}

// The shape takes half extents: size 2 at scale -3 gives 3.
void BoxCollider::Form(Shape& shape, Vec3 scale) const { shape.MakeBox(glm::abs(size * scale) / 2.0f); }

}  // namespace engine
