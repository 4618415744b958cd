#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

// Sums that stop at the ends of `int`, where plain ones would wrap.

constexpr int Capped(std::int64_t value) { return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX)); }
constexpr int CappedSum(int a, int b) { return Capped(std::int64_t{a} + b); }
constexpr int CappedDifference(int a, int b) { return Capped(std::int64_t{a} - b); }
