#pragma once

#include <cstdint>

#include "engine/core/Clock.h"

/// Moments as the save holds them: ticks of 100 ns since the start of 1601, UTC.
namespace FileTime {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;

std::int64_t From(engine::Clock::WallTime time);
/// Stops at the ends of what the wall clock can hold.
engine::Clock::WallTime ToWallTime(std::int64_t fileTime);
std::int64_t Now();
/// That many seconds from now.
std::int64_t After(double seconds);

}  // namespace FileTime
