#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"

/// Jolts the camera about its place on the rig.
class ShakeCamera final : public engine::Component {
public:
    engine::Ref<engine::SceneObject> camTransform;  ///< What is shaken; its own object unless set.
    float shakeTime = 0;
    float frequency = 0.5f;  ///< A jolt comes every 1 - `frequency` seconds; 0 for no shake.
    engine::Vec3 shakeAmount{};

    void Describe(engine::Fields& fields) override;

    /// Takes over from a shake that is still running.
    void Shake(float time, engine::Vec3 range, float newFrequency);
    /// A short one, as strong as the last.
    void Shake();
    bool IsShake() const { return shakeTime > 0; }

private:
    void OnCreate() override;

    void Jolt(float);
    void Settle();

    engine::Vec3 originalPos{};
    int timer = engine::Tweens::None;
};
