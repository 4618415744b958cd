#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// Makes its object's mesh take shape out of nothing when it is first shown.
class SpawnEffect final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void PlayDissolve();

private:
    void OnStart() override;

    void Show(float fraction);

    float spawnEffectTime = 2;
    engine::Curve fadeIn;  ///< How much of the mesh is missing, over the times 0 to 1.
    engine::Ref<engine::MeshRenderer> _renderer;
};
