#pragma once

#include <cstdint>

#include "gameplay/actors/BuffType.h"

/// One buff, in the catalogue or running.
struct BuffItem {
    float value = 0;  ///< For `speedup`, the speed added.
    BuffType type = BuffType::speedup;
    float time = 10;           ///< Seconds that it lasts.
    std::int64_t endTime = 0;  ///< A UTC file time: ticks of 100 ns since 1601.
    int weight = 10;           ///< Its share of the offers.

    void Describe(engine::Fields& fields) { fields("type", type)("value", value)("time", time)("weight", weight); }
};
