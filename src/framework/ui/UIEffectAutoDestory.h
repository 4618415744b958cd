#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

/// Hands its effect back a fixed time after each switching on.
class UIEffectAutoDestory final : public engine::Component {
public:
    float lifeTime = 2;
    bool cache = true;  ///< Back to the pool, rather than destroyed.

    void Describe(engine::Fields& fields) override { fields("lifeTime", lifeTime)("cache", cache); }

    /// Runs once, after the removal.
    void SetCmp(engine::Action completion) { cmp = std::move(completion); }

private:
    void OnEnable() override { delay = 0; }
    void OnFrame() override;

    float delay = 0;
    engine::Action cmp;
};
