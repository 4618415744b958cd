#pragma once

#include <any>

#include "engine/scene/Component.h"

namespace engine {
class MeshCollider;
class RigidBody;
}  // namespace engine
class TrapFall;

/// A floor tile that shakes under the player, drops away, and is back after a continue.
class OnceFloorTrigger final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnCollide(engine::Collider& other) override;

    void StartFall();
    void Drop();
    void Vanish();
    void OnContinue(int evtId, const std::any& para);
    void ShowTrapFall(bool isShown);

    float delayFall = 0.8f;  ///< Seconds from the first touch to the drop.
    float time = 0.3f;       ///< Of one shake.
    float dis = 0.15f;       ///< How far it shakes up and down.
    int count = 2;           ///< Of shakes.
    engine::Ref<TrapFall> trapFall;

    engine::Vec3 originPos{};
    engine::Quat originRotation = engine::Unturned;
    engine::Ref<engine::RigidBody> body;
    engine::Ref<engine::MeshCollider> col;
    bool isReadyDown = false;
};
