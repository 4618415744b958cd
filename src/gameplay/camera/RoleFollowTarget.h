#pragma once

#include "engine/core/Delegate.h"
#include "gameplay/camera/CameraSmoothFollow.h"

/// A second camera rig, with a chase view. The start scene uses `CameraCtr` instead.
class RoleFollowTarget final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> target;
    bool isFollow = true;
    bool followCenterOfMass = true;  ///< Of the target's body, in place of its origin.
    bool useUnscaledTime = true;
    CameraSmoothFollow smoothFollow;

    static RoleFollowTarget* Singleton() { return instance; }

    void Describe(engine::Fields& fields) override;

    /// A straight flight into the pose of `to`, at `speed` units a second.
    void MoveToTranform(const engine::SceneObject& to, float speed, engine::Action onComplete = {});

private:
    void OnCreate() override { instance = this; }
    void OnLateFrame() override;

    static inline engine::Ref<RoleFollowTarget> instance;

    engine::Ref<engine::SceneObject> followed;
    engine::Vec3 localFocus{};
};
