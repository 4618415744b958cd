#pragma once

#include "engine/core/Delegate.h"
#include "engine/scene/Component.h"

/// Removes its effect when it has been shown for `lifeTime` seconds.
class EffectAutoDestory final : public engine::Component {
public:
    float lifeTime = 2;
    bool cache = true;  ///< Back to its pool, instead of being destroyed.

    void Describe(engine::Fields& fields) override { fields("lifeTime", lifeTime)("cache", cache); }

    /// Runs once, at the next removal.
    void SetCmp(engine::Action action) { cmp = std::move(action); }

private:
    void OnEnable() override { delay = 0; }
    void OnFrame() override;

    float delay = 0;  ///< Seconds shown so far.
    engine::Action cmp;
};
