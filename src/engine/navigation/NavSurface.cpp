#include "engine/navigation/NavSurface.h"

#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void NavSurface::Build() {
    isBuilt = true;
    NavMesh::Invalidate(std::exchange(covered, {}));
    if (!IsLive()) return;
    for (Collider* collider : Object().GetAllInChildren<Collider>())
        if (Physics::IsGround(collider->Object().layer)) covered = covered.With(collider->WorldBounds());
    NavMesh::Invalidate(covered);
}

// An object from a pool is switched on first, and put in its place afterwards.
void NavSurface::OnEnable() { awaitsPlacing = isBuilt; }

void NavSurface::OnPhysicsStep() {
    if (std::exchange(awaitsPlacing, false)) Build();
}

void NavSurface::OnDisable() { NavMesh::Invalidate(std::exchange(covered, {})); }

}  // namespace engine
