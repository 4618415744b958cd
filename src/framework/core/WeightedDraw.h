#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

#include "engine/core/Random.h"

/// The index of one of `entries`, drawn by weight. The roll runs from 0 to the total with both ends included, which
/// gives the first entry one chance more than its weight. That entry is also the answer to negative weights.
template <class Entries, class Weight = std::identity>
int WeightedDraw(const Entries& entries, Weight weightOf = {}) {
    std::int64_t total = 0;
    for (const auto& entry : entries) total += std::invoke(weightOf, entry);
    std::int64_t roll = engine::Random().Int(0, static_cast<int>(std::clamp<std::int64_t>(total + 1, 1, INT_MAX)));
    for (int index = 0; index < std::ssize(entries); ++index) {
        roll -= std::invoke(weightOf, entries[index]);
        if (roll <= 0) return index;
    }
    return 0;
}
