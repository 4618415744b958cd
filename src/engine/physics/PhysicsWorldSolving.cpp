/*
 * Turns the step's contacts and the bodies' limits into one-point Bullet manifolds, solves them
 * together, and hands velocities, nudges and impulses back. Each solid's `solverBody` only carries
 * numbers in and out, and is filled after the constraints already point at it. The first manifolds
 * match `solidContacts` one for one and the limits follow, an order that has to hold until the
 * impulses are read.
 */
#include "engine/core/Clock.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

using enum Solid::Role;

constexpr float GroundFriction = 0.6f;
/// However fast an obstacle is moved or swung, it throws a body no faster than this.
constexpr float FastestShove = 9;

btContactSolverInfo SolverSettings() {
    btContactSolverInfo settings;
    settings.m_timeStep = Clock::PhysicsStep;
    // Overlaps are undone by nudges alone: a crowd that got speed from them would never come to rest.
    settings.m_splitImpulsePenetrationThreshold = 0;
    // Half of an overlap is undone in a step: one of 0.04 asks for a nudge of about 0.02.
    settings.m_erp2 = 0.5f;
    return settings;
}

void PrepareBody(Solid& solid) {
    btRigidBody& carrier = solid.solverBody;
    // Clears what a former role as an obstacle left, or the solver would still take it for a
    // static or kinematic body.
    carrier.setCollisionFlags(0);
    // Without inertia no contact can turn it, so it makes no difference where on the body a
    // contact lies.
    carrier.setMassProps(solid.body->Mass(), {0, 0, 0});
    // Starting from zero, the origin after the solve is the nudge itself.
    carrier.getWorldTransform().setOrigin({0, 0, 0});
    carrier.setLinearVelocity(ToBullet(solid.body->Velocity()));
    carrier.setAngularVelocity({0, 0, 0});
}

/// Gives an obstacle the speed of its move since the last step. Ground gets none: parenting carries its passengers.
void PrepareObstacle(Solid& solid, int index) {
    btRigidBody& carrier = solid.solverBody;
    carrier.setMassProps(0, {0, 0, 0});
    carrier.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    const float travel = solid.isGround ? 0 : solid.Travel();
    if (travel == 0) return;

    // For a travel of 0.3 this is at most 30, so no point of it goes faster than 9 a second.
    const float perSecond = std::min(1 / Clock::PhysicsStep, FastestShove / travel);
    const Quat turn = solid.placed.rotation * Inverse(solid.atLastStep.rotation);
    // Twice the vector part is nearly the angle in radians: 0.1997 for a turn of 0.2. With a
    // negative w it describes the long way round, so the sign flips.
    const Vec3 radians = Vec3{turn.x, turn.y, turn.z} * (turn.w < 0 ? -2.0f : 2.0f);
    carrier.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    // Bullet may look kinematic bodies up by this index, so no two in one solve may share it.
    carrier.setWorldArrayIndex(index);
    carrier.getWorldTransform().setOrigin(ToBullet(solid.placed.position));
    carrier.setLinearVelocity(ToBullet((solid.placed.position - solid.atLastStep.position) * perSecond));
    carrier.setAngularVelocity(ToBullet(radians * perSecond));
}

}  // namespace

void PhysicsWorld::Solve(std::span<Contact> stepContacts) {
    // What comes later has the last word in each of the solver's rounds. So a body that a weapon squeezes against a
    // wall, or against its limit, lets the weapon through.
    solidContacts.clear();
    for (const bool isScenery : {false, true})
        for (Contact& contact : stepContacts)
            if (contact.touch && Solid::Of(*contact.b).isScenery == isScenery) solidContacts.push_back(&contact);

    manifoldCount = 0;
    for (const Contact* contact : solidContacts) {
        Solid& solid = Solid::Of(*contact->a);
        if (const Solid& other = Solid::Of(*contact->b); other.role == Dynamic) {
            // The contact's normal points from b to a, while `PushedBy` wants it from the walker
            // to the pushed body. Both calls need the velocities from before the solve.
            solid.body->PushedBy(*other.body, contact->touch->normal);
            other.body->PushedBy(*solid.body, -contact->touch->normal);
        }
        const float friction = contact->touch->hasGrip && !solid.body->isWalking ? GroundFriction : 0;
        AddConstraint(solid.solverBody, Solid::Of(*contact->b).solverBody, *contact->touch, friction, contact->impulse);
    }

    solverBodies.clear();
    int obstacleCount = 0;
    for (Solid* solid : solids) {
        if (solid->role == Fixed) PrepareObstacle(*solid, obstacleCount++);
        if (solid->role != Dynamic) continue;
        PrepareBody(*solid);
        solverBodies.push_back(&solid->solverBody);
        // The room serves as a gap, which the body may close within the step but not pass.
        for (const RigidBody::Limit& limit : std::span(solid->body->limits).first(solid->body->limitCount))
            AddConstraint(solid->solverBody, immovable, {solid->placed.position, limit.normal, limit.room}, 0, 0);
    }
    if (manifoldCount == 0) return;

    // Pointers are taken only now, because adding a constraint may move the whole vector.
    manifoldList.clear();
    for (btPersistentManifold& manifold : std::span(manifolds).first(manifoldCount)) manifoldList.push_back(&manifold);
    solver.solveGroup(solverBodies.data(), static_cast<int>(solverBodies.size()), manifoldList.data(),
                      static_cast<int>(manifoldList.size()), nullptr, 0, SolverSettings(), nullptr, nullptr);

    auto manifold = manifolds.begin();
    for (Contact* contact : solidContacts) contact->impulse = manifold++->getContactPoint(0).m_appliedImpulse;
    for (Solid* solid : solids) {
        if (solid->role != Dynamic) continue;
        solid->body->velocity = FromBullet(solid->solverBody.getLinearVelocity());
        solid->body->nudge = FromBullet(solid->solverBody.getWorldTransform().getOrigin());
    }
}

void PhysicsWorld::AddConstraint(btRigidBody& a, btRigidBody& b, const Touch& touch, float friction,
                                 float lastImpulse) {
    if (manifoldCount == manifolds.size()) manifolds.emplace_back(nullptr, nullptr, 0, Contacts::Reach, BT_LARGE_FLOAT);
    btPersistentManifold& manifold = manifolds[manifoldCount++];
    manifold.setBodies(&a, &b);
    manifold.setNumContacts(1);

    btManifoldPoint& point = manifold.getContactPoint(0);
    point.m_positionWorldOnA = point.m_positionWorldOnB = ToBullet(touch.point);
    point.m_normalWorldOnB = ToBullet(touch.normal);
    point.m_distance1 = touch.gap;
    point.m_combinedFriction = friction;
    point.m_combinedRollingFriction = point.m_combinedSpinningFriction = point.m_combinedRestitution = 0;
    // The solver starts from last step's impulse, so a lasting contact settles in fewer rounds.
    point.m_appliedImpulse = lastImpulse;
}

}  // namespace engine
