#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Shape.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A collider as the simulation sees it: its shape in the world, and the part it plays.
class Solid {
public:
    enum class Role {
        Absent,
        Trigger,
        Fixed,    ///< Goes where its object goes.
        Dynamic,  ///< The shape of a body that forces move.
    };

    explicit Solid(Collider& collider);
    static Solid& Of(Collider& collider) { return *collider.solid; }

    /// Catches up with its object.
    void Follow();
    void Reshape() { isShapeStale = true; }
    /// The part that it has to play as things stand.
    Role DueRole() const;
    /// How far any point of it has come since the last step, at most.
    float Travel() const;
    /// On its way since the last step; `fraction` is 0..1.
    PlacedShape OnTheWay(float fraction) const;

    Collider& collider;
    Ref<RigidBody> body;
    /// Renewed whenever it starts afresh, which ends its contacts without an exit. 0 while it is switched off.
    std::uint32_t serial = 0;

    Role role = Role::Absent;
    int layer = 0;
    bool isGround = false;
    bool isScenery = false;  ///< Ground, or a wall.
    PlacedShape placed;
    PlacedShape atLastStep;
    Bounds bounds;

    btBroadphaseProxy* proxy = nullptr;
    Bounds proxyBounds;
    btRigidBody solverBody;

private:
    Shape shape;
    bool isShapeStale = true;
    Vec3 formedScale = One;
    std::uint32_t followedVersion = 0;
};

}  // namespace engine
