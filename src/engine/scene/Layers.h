#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

/// One bit for each layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }

/// The names of the layers 0 to 31 and which of them meet in physics, from the resource "Settings/layers".
namespace Layers {

std::optional<int> Find(std::string_view name);
/// The layer that a text in content names; a `ContentError` when there is none.
int Read(const Json& name);
/// The layers that `layer` collides with or triggers. It holds both ways.
LayerMask MetBy(int layer);

}  // namespace Layers
}  // namespace engine
