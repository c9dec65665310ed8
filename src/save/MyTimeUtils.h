// Dates and durations. Every "ms" is local wall-clock milliseconds since 1970-01-01 00:00, not UTC: days begin at
// local midnight and calendar weeks on Monday.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Quarvel {
inline namespace Common {
namespace MyTimeUtils {

using DateTime = std::chrono::local_time<std::chrono::milliseconds>;

inline constexpr std::int64_t kDayMs = 86'400'000;
inline constexpr std::int64_t kWeekMs = 7 * kDayMs;

std::int64_t Now();
inline DateTime FromMs(std::int64_t ms) { return DateTime{std::chrono::milliseconds{ms}}; }
inline std::int64_t GetMs(DateTime time) { return time.time_since_epoch().count(); }

bool IsToday(std::int64_t ms);
/// Now lies within seven days from `weekBegin`, both ends included.
bool IsInWeek(std::int64_t weekBegin);

std::int64_t GetTodayBegin();
/// The day's last millisecond.
std::int64_t GetTodayEnd();
/// Monday 00:00 of this week.
std::int64_t GetWeekBegin();
std::int64_t GetWeekEnd();
/// Monday 00:00 of the week that holds `ms`.
DateTime GetWeekBegin(std::int64_t ms);

/// "2026年01月05日".
std::string ToDateString(DateTime time);
inline std::string ToDateString(std::int64_t ms) { return ToDateString(FromMs(ms)); }
/// "2026-01-05".
std::string TodayText();
/// "10:05" for 605.
std::string FormatSecondsTo_mmss(int seconds);

}  // namespace MyTimeUtils
}  // namespace Common
}  // namespace Quarvel
