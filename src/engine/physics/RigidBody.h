#pragma once

#include <array>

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
    /// Walkers that push it along move that place with it, as long as it goes no faster than they drive it.
    bool IsSleeping() const { return restingSteps >= StepsToSleep; }
    void Sleep();

    /// Goes there at the start of the next physics step, and gains no speed by it. The last call counts.
    void MovePosition(Vec3 position);
    /// For the next physics step its own feet drive it, so the ground does not brake it.
    void Walk(Vec3 levelVelocity);
    /// For the next physics step it goes no farther than `room` against `normal`. The first two in a step count.
    void Confine(Vec3 normal, float room);

private:
    friend class PhysicsWorld;

    struct Limit {
        Vec3 normal;
        float room;
    };

    static constexpr int StepsToSleep = 8;

    void OnEnable() override;
    void OnDisable() override;

    void Wake();
    void MakePendingMove();
    /// Before the contacts are solved: how fast `walker` comes on along `normal`, which points from it to this.
    void PushedBy(const RigidBody& walker, Vec3 normal);
    void BeginStep();
    void FinishStep();

    float mass = 1;
    bool isKinematic = false;
    Vec3 velocity = Zero;
    Vec3 restingPlace = Zero;  ///< In its parent's space, so that a passenger can sleep.
    int restingSteps = 0;

    // For one step.
    Vec3 pendingMove = Zero;  ///< Kept as an offset, since a platform may carry it on meanwhile.
    bool isWalking = false;
    std::array<Limit, 2> limits{};
    std::size_t limitCount = 0;
    Vec3 nudge = Zero;    ///< What takes it out of an overlap without giving it speed.
    float pushSpeed = 0;  ///< How fast the walkers that it touches drive into it.
};

}  // namespace engine
