#pragma once

#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Keeps a list of the ways surfaces are shaded, for an editor that binds them anew. Nothing in the game reads it.
class ShaderList final : public engine::Component {
public:
    std::vector<engine::SurfaceBlend> Shaders;

    void Describe(engine::Fields& fields) override { fields("Shaders", Shaders); }
};
