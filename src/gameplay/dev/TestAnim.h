#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/AnimationExtension.h"

/// For developer scenes: holds a figure at one moment of its clip "walk04".
class TestAnim final : public engine::Component {
public:
    float time = 0.3f;  ///< As a share of the clip.
    engine::Ref<engine::Animation> ani;

    void Describe(engine::Fields& fields) override { fields("time", time)("ani", ani); }

private:
    void OnStart() override { OnFrame(); }
    void OnFrame() override { AnimationExtension::SetNormalizedTime(ani, "walk04", time); }
};
