/*
 * Holds the plain values that describe a surface, and the names by which content picks its blend.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"
#include "engine/resources/Assets.h"

namespace engine {

// The order matters: `DrawList` sorts by this value first, so `Opaque` has to stay ahead of the
// see-through kinds.
enum class SurfaceBlend { Opaque, Alpha, Shade };

// A new blend needs an entry here before content can name it.
constexpr auto NamesOf(SurfaceBlend) {
    return std::to_array<EnumName<SurfaceBlend>>(
        {{"opaque", SurfaceBlend::Opaque}, {"alpha", SurfaceBlend::Alpha}, {"shade", SurfaceBlend::Shade}});
}

/// How a surface looks. docs/formats/materials.md describes the fields.
struct Material {
    Color color;
    Color coat{0, 0, 0, 0};
    Color rim{1, 1, 1, 0.18f};
    float glow = 0;
    float gloss = 0.15f;
    SurfaceBlend blend = SurfaceBlend::Opaque;

    Asset<Texture> texture;
    float tileSize = 1;
    Color textureBlack{0, 0, 0};
    Color textureWhite;

    Color flowColor{1, 0.85f, 0.2f, 0.85f};

    static Material FromJson(const Json& json);
};

}  // namespace engine
