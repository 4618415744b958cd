#pragma once

#include "engine/scene/SceneObject.h"

/// Pins its object to a point of a target in every physics step. The rotation stays its own.
class FollowTarget final : public engine::Component {
public:
    engine::Vec3 offset{};  ///< In the target's own frame.
    engine::Ref<engine::SceneObject> target;

    void Describe(engine::Fields& fields) override { fields("offset", offset)("target", target); }

    void SetTarget(engine::SceneObject* newTarget) { target = newTarget; }
    void SetTarget(engine::SceneObject* newTarget, engine::Vec3 newOffset) {
        target = newTarget;
        offset = newOffset;
    }

private:
    void OnPhysicsStep() override {
        if (target) Object().SetPosition(target->WorldPose().ToWorld(offset));
    }
};
