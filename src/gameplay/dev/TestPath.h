#pragma once

#include "engine/core/Clock.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/SceneObject.h"
#include "gameplay/enemies/Enemy.h"

/// For developer scenes: watches a navigation agent.
class TestPath final : public engine::Component {
public:
    engine::Ref<Enemy> enemy;  ///< Nothing reads it.
    engine::Ref<engine::NavAgent> agent;
    float time = 1;  ///< Seconds into a round of three.

    void Describe(engine::Fields& fields) override { fields("enemy", enemy)("agent", agent)("time", time); }

    bool IsMoving() const {
        return agent && agent->IsEnabled() &&
               (agent->IsPathPending() || agent->RemainingDistance() > agent->stoppingDistance ||
                agent->Velocity() != engine::Zero);
    }

private:
    void OnFrame() override {
        time += engine::Clock::Delta();
        if (time >= 3) time = 0;
    }
};
