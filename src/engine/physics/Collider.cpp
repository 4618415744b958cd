/*
 * Ties a collider component to the solid that stands for it in the physics world. Enabling and
 * disabling add and remove that solid, and questions about its place make it follow its object
 * first.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() : solid(std::make_unique<Solid>(*this)) {}
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
    fields("center", center)("isTrigger", isTrigger)("shapesPaths", shapesPaths);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger) return;
    isTrigger = trigger;
    // A new serial cuts its contacts off from those of the last step, so they begin afresh.
    if (IsLive()) PhysicsWorld::Instance().Renew(*solid);
}

Bounds Collider::WorldBounds() {
    solid->Follow();
    return solid->bounds;
}

void Collider::AppendTriangles(std::vector<Vec3>& corners) {
    solid->Follow();
    const PlacedShape& placed = solid->placed;
    const std::size_t first = corners.size();
    placed.shape->AppendTriangles(corners);
    // Only the corners added here are moved into the world; the caller's earlier ones stay as they
    // are.
    for (Vec3& corner : std::span(corners).subspan(first)) corner = placed.position + placed.rotation * corner;
}

void Collider::Reshape() { solid->Reshape(); }

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*solid); }
void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*solid); }

}  // namespace engine
