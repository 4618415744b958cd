#pragma once

#include <array>
#include <string_view>

#include "engine/core/Fields.h"

/// The timed bonuses. The numbers are saved, and name the icons.
enum class BuffType {
    bati = 1,       ///< Super armour.
    speedup = 2,    ///< A faster walk.
    zoomIn = 3,     ///< A bigger weapon.
    infEnergy = 4,  ///< The energy stays full.
};

constexpr auto NamesOf(BuffType) {
    using enum BuffType;
    return std::to_array<engine::EnumName<BuffType>>(
        {{"bati", bati}, {"speedup", speedup}, {"zoomIn", zoomIn}, {"infEnergy", infEnergy}});
}

/// Empty for a kind that this version does not know.
constexpr std::string_view NameOf(BuffType type) {
    for (const auto& entry : NamesOf(type))
        if (entry.value == type) return entry.name;
    return {};
}
