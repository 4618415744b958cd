#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box: the collider of choice for floors, walls and volumes.
class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 Size() const { return size; }

private:
    void Form(Shape& shape, Vec3 scale) const override;

    Vec3 size = One;
};

}  // namespace engine
