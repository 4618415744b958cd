#pragma once

#include <memory>
#include <vector>

#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

namespace engine {

class Shape;
class Solid;

/// A shape that takes part in physics, on its object's layer. The first collider of an object with a `RigidBody` is
/// that body's shape; any other follows its object, scale included, and nothing can push it.
/// Its contacts go to the components of its own object. Switching it off, or into a trigger, raises no exit.
class Collider : public Component {
public:
    bool reportsStay = false;  ///< Asks for the stay hooks of its object in every step of a contact.
    bool shapesPaths = true;   ///< Counts in navigation builds, if it is a solid ground or wall.

    Collider();
    ~Collider() override;

    void Describe(Fields& fields) override;

    /// A trigger reports what it overlaps and stops nothing.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool trigger);
    /// In its object's space.
    Vec3 Center() const { return center; }

    /// Where its object has it now.
    Bounds WorldBounds();
    /// Adds its surface in the world, as three corners for each triangle.
    void AppendTriangles(std::vector<Vec3>& corners);

protected:
    /// Call after a change of its measures.
    void Reshape();

private:
    friend class Solid;

    virtual void Form(Shape& shape, Vec3 scale) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    Vec3 center = Zero;
    bool isTrigger = false;
    std::unique_ptr<Solid> solid;
};

}  // namespace engine
