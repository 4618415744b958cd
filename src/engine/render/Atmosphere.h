#pragma once

#include "engine/render/Material.h"

namespace engine {

/// The scene's fog and sky.
struct Atmosphere {
    Color fogColor{0.6f, 0.8f, 1};
    float fogStart = 24;  ///< Distance in front of the camera.
    float fogEnd = 60;
    /// Its colour is the sky's overhead; toward the horizon the sky turns into the fog. None shows the background.
    Asset<Material> skybox;

    static Atmosphere& Current();
};

}  // namespace engine
