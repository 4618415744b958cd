/*
 * Works out remaining times, formats them and compares local calendar days. Remaining times all go
 * through file-time ticks, and day limits through `StartOfDayIn`.
 */
#include <fmt/core.h>

#include <climits>
#include <ctime>

#include "framework/tuning/FileTime.h"
#include "framework/tuning/Tools.h"

using namespace engine;

namespace {

std::tm LocalDate(Clock::WallTime time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm date{};
    localtime_r(&seconds, &date);
    return date;
}

/// Counted on the calendar, since a local day is not always 24 hours.
Clock::WallTime StartOfDayIn(int days) {
    const std::tm today = LocalDate(Clock::WallNow());
    // `mktime` normalises a day past the month's end, so January 32 becomes February 1. The -1
    // lets it work out whether daylight saving applies at that midnight.
    std::tm start{.tm_mday = today.tm_mday + days, .tm_mon = today.tm_mon, .tm_year = today.tm_year, .tm_isdst = -1};
    return std::chrono::system_clock::from_time_t(std::mktime(&start));
}

std::string TwoDigits(int number) { return fmt::format("{}{:02}", number < 0 ? "-" : "", std::abs(number)); }

}  // namespace

int Tools::GetRemainTime(std::int64_t endTime) {
    // A negative end time counts as 0, the start of 1601.
    const std::int64_t ticks = std::max<std::int64_t>(endTime, 0) - FileTime::Now();
    const double seconds = std::nearbyint(static_cast<double>(ticks) / FileTime::TicksPerSecond);
    // Needed before the cast: an end time of 0 lies over 13 billion seconds back, which no `int`
    // holds, and gives `INT_MIN`.
    return static_cast<int>(Clamp<double>(seconds, INT_MIN, INT_MAX));
}

int Tools::GetRemainTime(WallTime endTime) { return GetRemainTime(FileTime::From(endTime)); }

// For 3723, the hours are 1 and the remaining 123 seconds format as "02:03", giving "01:02:03".
std::string Tools::GetFormatTime(int time) { return TwoDigits(time / 3600) + ':' + GetFormatMinuteTime(time % 3600); }
std::string Tools::GetFormatTime(WallTime endTime) { return GetFormatTime(GetRemainTime(endTime)); }
std::string Tools::GetFormatMinuteTime(int time) { return TwoDigits(time / 60) + ':' + TwoDigits(time % 60); }

bool Tools::IsCrossDay(WallTime from, WallTime to) {
    const std::tm first = LocalDate(from);
    const std::tm second = LocalDate(to);
    // The day of the year repeats every year, so the year has to be compared as well.
    return first.tm_year != second.tm_year || first.tm_yday != second.tm_yday;
}

bool Tools::IsCrossDay(WallTime from, int day) { return IsCrossDay(from, StartOfDayIn(day)); }

Tools::WallTime Tools::NextMidnight() { return StartOfDayIn(1); }
