#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

void Invalidate(const std::vector<Bounds>& regions) {
    for (const Bounds& region : regions) NavMesh::Invalidate(region);
}

}  // namespace

void NavSurface::Build() {
    isBuilt = true;
    Invalidate(std::exchange(covered, {}));
    if (!IsLive()) return;
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        if (Physics::IsGround(collider->Object().layer)) covered.push_back(collider->WorldBounds());
    Invalidate(covered);
}

// An object from a pool is switched on first, and put in its place afterwards.
void NavSurface::OnEnable() { awaitsPlacing = isBuilt; }

void NavSurface::OnPhysicsStep() {
    if (std::exchange(awaitsPlacing, false)) Build();
}

void NavSurface::OnDisable() { Invalidate(std::exchange(covered, {})); }

}  // namespace engine
