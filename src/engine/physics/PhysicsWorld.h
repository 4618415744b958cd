#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <vector>

#include "engine/physics/Contacts.h"

namespace engine {

/// The live colliders and bodies, and the step that moves them. Bullet finds the pairs that are near each other and
/// solves their contacts; the scene's objects remain the only record of where things are.
class PhysicsWorld : private btOverlapFilterCallback {
public:
    static PhysicsWorld& Instance();
    PhysicsWorld();

    void Add(Solid& solid);
    void Remove(Solid& solid);
    /// Ends its contacts without an exit; those that still hold begin again.
    void Renew(Solid& solid);
    void Add(RigidBody& body);
    void Remove(RigidBody& body);

    const std::vector<Solid*>& Solids() const { return solids; }

    /// Before the step's components read where the bodies are: those that something carried down since the last step
    /// stop on the ground that they meet.
    void CatchUp();
    void Step();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override;

    void Place(Solid& solid);
    void Withdraw(Solid& solid);
    bool StopAtWalls(Solid& solid, float shortestWay);
    bool StopOnGround(Solid& solid);
    void FindContacts();
    void FindContact(Solid& one, Solid& other);

    // PhysicsWorldSolving.cpp
    void Solve(std::span<Contact> stepContacts);
    void AddConstraint(btRigidBody& a, btRigidBody& b, const Touch& touch, float friction, float lastImpulse);

    std::vector<Solid*> solids;
    std::vector<RigidBody*> bodies;
    std::uint32_t lastSerial = 0;

    btDbvtBroadphase broadphase;
    std::vector<Solid*> nearby;
    Contacts contacts;

    btSequentialImpulseConstraintSolver solver;
    btRigidBody immovable{0, nullptr, nullptr};
    std::vector<Contact*> solidContacts;
    std::vector<btCollisionObject*> solverBodies;
    std::vector<btPersistentManifold> manifolds;  ///< Only grows; the first `manifoldCount` are this step's.
    std::size_t manifoldCount = 0;
    std::vector<btPersistentManifold*> manifoldList;
};

}  // namespace engine
