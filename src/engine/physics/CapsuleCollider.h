#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along its object's y axis; a ball when it is no higher than it is wide.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return radius; }

private:
    void Form(Shape& shape, Vec3 scale) const override;

    float radius = 0.5f;
    float height = 1;  ///< From tip to tip.
};

}  // namespace engine
