/*
 * Converts between the wall clock and 100 ns ticks by shifting between the 1970 and 1601 epochs.
 * `Now` and `After` build on `From`.
 */
#include "framework/tuning/FileTime.h"

#include "engine/core/Math.h"

namespace FileTime {
namespace {

using namespace std::chrono;
using engine::Clock::WallTime;
using Ticks = duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

// 134,774 days lie between the two epochs, which makes 116,444,736,000,000,000 ticks.
constexpr std::int64_t UnixEpoch = Ticks(-sys_days(1601y / January / 1).time_since_epoch()).count();
/// How far from 1970 the wall clock reaches.
constexpr std::int64_t Reach = duration_cast<Ticks>(WallTime::duration::max()).count();

}  // namespace

std::int64_t From(WallTime time) { return UnixEpoch + duration_cast<Ticks>(time.time_since_epoch()).count(); }

WallTime ToWallTime(std::int64_t fileTime) {
    // Clamped before the conversion, since a count beyond `Reach` would overflow the clock's own
    // duration.
    const Ticks ticks(engine::Clamp(fileTime, UnixEpoch - Reach, UnixEpoch + Reach) - UnixEpoch);
    return WallTime(duration_cast<WallTime::duration>(ticks));
}

std::int64_t Now() { return From(engine::Clock::WallNow()); }

std::int64_t After(double seconds) {
    // Clamped while still a double, because `llround` has no defined result outside its range. For
    // 1.5 seconds it adds 15,000,000 ticks.
    return Now() + std::llround(engine::Clamp<double>(seconds * TicksPerSecond, -Reach, Reach));
}

}  // namespace FileTime
