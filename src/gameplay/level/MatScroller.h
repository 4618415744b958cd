#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

/// Slides the texture of its object's renderer, and starts over at the low bound once it is past the high one.
class MatScroller final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    float horizSpeed = 1, vertSpeed = 1;  ///< Tiles a second.
    float horizUVMin = 1, horizUVMax = 2;
    float vertUVMin = 1, vertUVMax = 2;
    engine::Ref<engine::MeshRenderer> _meshRender;
};
