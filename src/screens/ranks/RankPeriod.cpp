/*
 * Builds the running day and week and words their countdown and dates. Both texts use the last
 * millisecond inside the period, not the start of the next one, so the range of a week ends on its
 * own last day.
 */
#include "screens/ranks/RankPeriod.h"

#include <fmt/format.h>

#include <algorithm>

#include "save/MyTimeUtils.h"

namespace Quarvel {
namespace {

using namespace std::chrono;

std::string DateText(std::int64_t ms) {
  const year_month_day date{floor<days>(MyTimeUtils::FromMs(ms))};
  return fmt::format("{}/{:02}/{:02}", int{date.year()}, unsigned{date.month()}, unsigned{date.day()});
}

}  // namespace

RankPeriod RankPeriod::Today() { return {MyTimeUtils::GetTodayBegin(), MyTimeUtils::kDayMs}; }

RankPeriod RankPeriod::ThisWeek() { return {MyTimeUtils::GetWeekBegin(), MyTimeUtils::kWeekMs}; }

std::string RankPeriod::RestTimeText() const {
  // Held at zero once the period is over.
  const milliseconds rest{std::max<std::int64_t>(LastMs() - MyTimeUtils::Now(), 0)};
  const days wholeDays = floor<days>(rest);
  const hh_mm_ss time{rest - wholeDays};
  // With 2 days, 5 hours and 59 minutes left this gives 2天5小时; the minutes are dropped.
  if (wholeDays.count() > 0) return fmt::format("{}天{}小时", wholeDays.count(), time.hours().count());
  return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string RankPeriod::DatesText() const {
  return m_length == MyTimeUtils::kDayMs ? DateText(m_begin) : DateText(m_begin) + "—" + DateText(LastMs());
}

}  // namespace Quarvel
