#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

class RigidBody;

/// Walks the `RigidBody` of its object over the navigation mesh, and turns it the way it goes. While the agent is
/// enabled the body cannot be pushed off the mesh. Disabling it forgets the path and ends the walk at once.
class NavAgent final : public Component {
public:
    float speed = 3.5f;
    float acceleration = 10;
    float angularSpeed = 540;  ///< Degrees a second.
    float stoppingDistance = 0;
    bool isStopped = false;  ///< It stands still, and keeps its path. Cleared when the agent is disabled.

    void Describe(Fields& fields) override;

    /// Enabled, and on or right beside the mesh.
    bool IsOnMesh() const;

    /// Where there is no way to `point`, it walks as near as it can get.
    void SetDestination(Vec3 point);
    Vec3 Destination() const { return destination; }
    void ResetPath();
    /// From `SetDestination` until the next physics step.
    bool IsPathPending() const { return isPathPending; }
    /// Along its path; 0 without one.
    float RemainingDistance() const;

    /// Its body's level velocity; zero while the agent is disabled.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);

    /// The frame loop's side: steers every live agent, after the components' physics steps.
    static void SteerAll();

private:
    void OnEnable() override;
    void OnDisable() override;

    void Steer();
    void Survey(Vec3 position);
    void KeepOnMesh(Vec3 position);
    Vec3 WantedVelocity(Vec3 position);

    Ref<RigidBody> body;

    Vec3 destination = Zero;
    bool hasDestination = false;
    bool isPathPending = false;
    NavPath path;
    int nextCorner = 0;
    int stepsSincePlan = 0;
    bool isWalking = false;

    std::optional<NavEdges> edges;  ///< Nothing when it is off the mesh.
    Vec3 surveyedAt = Zero;
    int surveyedVersion = -1;
};

}  // namespace engine
