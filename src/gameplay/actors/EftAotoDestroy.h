#pragma once

#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}

/// Removes its effect when the particles have run out.
class EftAotoDestroy final : public engine::Component {
public:
    int checkFrameInterval = 1;  ///< Frames skipped between two looks.
    bool isCache = false;        ///< Back to its pool, instead of being destroyed.

    void Describe(engine::Fields& fields) override {
        fields("checkFrameInterval", checkFrameInterval)("isCache", isCache);
    }

private:
    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::ParticleSystem> particle;
    int curFrameCount = 0;
};
