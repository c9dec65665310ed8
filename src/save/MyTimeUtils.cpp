/*
 * Works out days, weeks and date texts from the local clock. Now is the one place that reads it,
 * DayOf cuts a time down to its midnight, and the ends are the begins plus a fixed length less 1
 * ms.
 */
#include "save/MyTimeUtils.h"

#include <fmt/format.h>

#include "engine/base/Time.h"

namespace Quarvel {
inline namespace Common {
namespace MyTimeUtils {
namespace {

std::chrono::local_days DayOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

std::string FormatDate(fmt::format_string<int, unsigned, unsigned> format, DateTime time) {
  const std::chrono::year_month_day date{DayOf(time)};
  return fmt::format(format, int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

std::int64_t Now() { return Time::LocalMs(); }

bool IsToday(std::int64_t ms) { return DayOf(FromMs(ms)) == DayOf(FromMs(Now())); }

// A rolling span rather than a calendar week; a begin in the future gives false.
bool IsInWeek(std::int64_t weekBegin) { return weekBegin <= Now() && Now() - kWeekMs <= weekBegin; }

std::int64_t GetTodayBegin() { return GetMs(DayOf(FromMs(Now()))); }

std::int64_t GetTodayEnd() { return GetTodayBegin() + kDayMs - 1; }

std::int64_t GetWeekBegin() { return GetMs(GetWeekBegin(Now())); }

std::int64_t GetWeekEnd() { return GetWeekBegin() + kWeekMs - 1; }

DateTime GetWeekBegin(std::int64_t ms) {
  const std::chrono::local_days day = DayOf(FromMs(ms));
  // The difference of two weekdays is 0 to 6 days, so Sunday goes back 6 and Monday stays.
  return day - (std::chrono::weekday{day} - std::chrono::Monday);
}

std::string ToDateString(DateTime time) { return FormatDate("{:04}年{:02}月{:02}日", time); }

std::string TodayText() { return FormatDate("{:04}-{:02}-{:02}", FromMs(Now())); }

// Minutes are not wrapped into hours: 3600 gives "60:00".
std::string FormatSecondsTo_mmss(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace MyTimeUtils
}  // namespace Common
}  // namespace Quarvel
