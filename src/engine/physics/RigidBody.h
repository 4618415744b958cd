#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
    Force,           ///< Acts for one physics step, against the mass.
    Impulse,         ///< At once, against the mass.
    VelocityChange,  ///< At once, whatever the mass.
};

/// Lets gravity and contacts move its object; they never turn it. The body goes wherever its object is put, also by a
/// moving parent, but a short move stops at walls. With no solid collider it falls through everything.
class RigidBody final : public Component {
public:
    bool useGravity = true;

    void Describe(Fields& fields) override;

    float Mass() const { return mass; }

    /// A kinematic body has no velocity and takes none.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    /// It has stayed in one place for a moment, and has no velocity. It still collides and reports contacts.
    bool IsSleeping() const { return restingSteps >= StepsToSleep; }
    void Sleep();

private:
    friend class NavAgent;
    friend class PhysicsWorld;

    static constexpr int StepsToSleep = 8;

    void OnEnable() override;
    void OnDisable() override;

    void Wake();
    void FinishStep();

    float mass = 1;
    bool isKinematic = false;
    Vec3 velocity = Zero;
    bool isWalking = false;    ///< In this step its own feet drive it, so the ground does not brake it.
    Vec3 restingPlace = Zero;  ///< In its parent's space, so that a passenger can sleep.
    int restingSteps = 0;
};

}  // namespace engine
