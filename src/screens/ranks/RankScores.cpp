/*
 * Keeps the player's wins per day and per week in saved values and answers a list's score from
 * them, while the streak and the medals come from DataMgr. Nothing is cleared when a period ends:
 * a read compares the saved start with the period asked for, and the next win moves the counts
 * along.
 */
#include "screens/ranks/RankScores.h"

#include "save/DataMgr.h"
#include "screens/ranks/RankPeriod.h"

namespace Quarvel::RankScores {
namespace {

/// The wins of the last period that had any, and of the period just before that one.
struct Tally {
  Pref<std::int64_t> begin;
  Pref<int> wins;
  Pref<int> winsBefore;

  int In(const RankPeriod& period) const {
    if (period.Contains(begin.Get())) return wins.Get();
    // The millisecond before the saved start lies in the period before it. Any other period counts
    // 0.
    return period.Contains(begin.Get() - 1) ? winsBefore.Get() : 0;
  }

  void AddWin(const RankPeriod& period) const {
    // Both reads need the old values, so the start is saved last. After 3 wins yesterday, the
    // first win today saves 3 as the count before and 1 as the current one.
    const int now = In(period);
    winsBefore.Set(In(period.Previous()));
    wins.Set(now + 1);
    begin.Set(period.Begin());
  }
};

constexpr Tally kDays{{"RankDayBeginMs"}, {"RankDayWins", 0, kAnyCount}, {"RankDayBeforeWins", 0, kAnyCount}};
constexpr Tally kWeeks{{"RankWeekBeginMs"}, {"RankWeekWins", 0, kAnyCount}, {"RankWeekBeforeWins", 0, kAnyCount}};

}  // namespace

int Of(RankList list) {
  switch (list) {
    case RankList::Today:
      return kDays.In(RankPeriod::Today());
    case RankList::Yesterday:
      return kDays.In(RankPeriod::Today().Previous());
    case RankList::ThisWeek:
      return kWeeks.In(RankPeriod::ThisWeek());
    case RankList::LastWeek:
      return kWeeks.In(RankPeriod::ThisWeek().Previous());
    case RankList::WinStreak:
      return DataMgr::Instance->GetWinningStreakMax();
    default:
      return DataMgr::Instance->GetMedalNums();
  }
}

void CountWin() {
  kDays.AddWin(RankPeriod::Today());
  kWeeks.AddWin(RankPeriod::ThisWeek());
}

}  // namespace Quarvel::RankScores
