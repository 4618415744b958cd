#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

/// For developer scenes: a body that feels its way over the ground, turning where a probe ahead finds none. It shows
/// its probe and its way to the next waypoint as two thin lines.
class TestRay final : public engine::Component {
public:
    float speed = 50;                     ///< Multiplied by the frame's time step.
    engine::Ref<engine::RigidBody> body;  ///< Its own, once it starts.
    engine::Vec3 pos{};                   ///< The next waypoint; where it stands, once it starts.
    float time = 0;                       ///< Game time of the last line logged, in seconds.

    void Describe(engine::Fields& fields) override;

    void MoveByVelocity(engine::Vec3 direction);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// The first direction, turning right from its facing, in which there is ground; zero when there is none.
    engine::Vec3 Probe();
    std::optional<engine::RayHit> GroundToward(engine::Vec3 direction) const;
    bool MayLog();

    /// Shown along the probe and toward the waypoint; its own children, made when it starts.
    engine::Ref<engine::SceneObject> probeLine, pathLine;
};
