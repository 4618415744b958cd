#pragma once

#include <array>

#include "engine/core/Fields.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    InOutSine,
    OutCirc,
    OutBack,
    Shake,  ///< Swings to the end value, as far to the other side, and back to the start.
};

constexpr auto NamesOf(Ease) {
    using enum Ease;
    return std::to_array<EnumName<Ease>>({{"linear", Linear},
                                          {"inQuad", InQuad},
                                          {"outQuad", OutQuad},
                                          {"inOutQuad", InOutQuad},
                                          {"inCubic", InCubic},
                                          {"outCubic", OutCubic},
                                          {"inQuart", InQuart},
                                          {"inOutSine", InOutSine},
                                          {"outCirc", OutCirc},
                                          {"outBack", OutBack},
                                          {"shake", Shake}});
}

/// How far along the way an eased motion is at the time `t`, 0..1. Exact at both ends.
float Eased(Ease ease, float t);

}  // namespace engine
