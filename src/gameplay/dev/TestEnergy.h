#pragma once

#include "engine/render/AnyRenderer.h"

/// For developer scenes: keeps the renderer whose energy look is being tried out.
class TestEnergy final : public engine::Component {
public:
    engine::AnyRenderer render;  ///< Its own, once it starts, whatever the scene set.

    void Describe(engine::Fields& fields) override { fields("render", render); }

private:
    void OnStart() override { render = engine::AnyRenderer::Of(Object()); }
};
