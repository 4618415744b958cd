/*
 * Maps numbers to palette entries by their power of two, wrapping round when the palette is
 * shorter.
 */
#include "data/tags/Config.h"

#include <bit>

#include "engine/core/Random.h"

void Config::Init() {
    unsigned power = 1;
    for (ColorPair& pair : colorPairs) pair.value = static_cast<int>(power *= 2);
}

const Config::ColorPair* Config::GetColorPair(std::int64_t value) {
    if (colorPairs.empty()) return nullptr;
    // 2 and 3 give 0, 8 gives 2; with five pairs, 64 gives 5 and wraps to 0.
    const std::size_t doublings = value < 2 ? 0 : std::bit_width(static_cast<std::uint64_t>(value)) - 2;
    ColorPair& pair = colorPairs[doublings % colorPairs.size()];
    pair.color.a = 1;
    return &pair;
}

const Config::ColorPair* Config::GetRandomColor() const {
    return colorPairs.empty() ? nullptr : &colorPairs[engine::Random().Int(0, static_cast<int>(colorPairs.size()))];
}
