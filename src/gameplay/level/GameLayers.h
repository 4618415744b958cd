#pragma once

#include "engine/scene/Layers.h"

/// The layers that the game asks physics about, numbered as in "Settings/layers".
namespace GameLayers {

inline constexpr engine::LayerMask WeaponMask = engine::MaskOf(9);
inline constexpr engine::LayerMask GroundMask = engine::MaskOf(12);

}  // namespace GameLayers
