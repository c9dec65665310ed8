/*
 * Keeps the last answer for each list and decides how long it may be shown again. Remember
 * replaces the whole entry, which stamps the time and also clears a pending wish to ask anew.
 * AnswerLocally replies within the call itself.
 */
#include "screens/ranks/RankSource.h"

#include "save/MyTimeUtils.h"
#include "screens/ranks/RankPeriod.h"
#include "screens/ranks/RankScores.h"

namespace Quarvel {
namespace {

constexpr std::int64_t kKeepMs = 180'000;
constexpr int kFakeRows = 100;
constexpr int kFakeFirstScore = 100;
constexpr int kFakeScoreStep = 2;

bool IsFresh(RankList list, std::int64_t receivedMs) {
  // A closed list holds while the day or week in which it arrived still runs: one received at
  // 23:59 is stale a minute later.
  if (list == RankList::Yesterday) return RankPeriod::Today().Contains(receivedMs);
  if (list == RankList::LastWeek) return RankPeriod::ThisWeek().Contains(receivedMs);
  return MyTimeUtils::Now() - receivedMs <= kKeepMs;
}

}  // namespace

std::vector<RankItemData> RankSource::FakeList() {
  std::vector<RankItemData> rows;
  rows.reserve(kFakeRows);
  for (int row = 0; row < kFakeRows; ++row) {
    const int rank = row + 1;
    // Row 0 gets rank 1 and score 100, row 99 rank 100 and score 298.
    rows.push_back({"", fmt::format("玩家-{}", rank), rank, kFakeFirstScore + kFakeScoreStep * row, row});
  }
  return rows;
}

const RankData* RankSource::Cached(RankList list) const {
  const Answer& answer = m_answers.at(static_cast<int>(list));
  return answer.data && !answer.forceRequest && IsFresh(list, answer.receivedMs) ? &*answer.data : nullptr;
}

void RankSource::Remember(RankList list, RankData data) {
  m_answers.at(static_cast<int>(list)) = {std::move(data), MyTimeUtils::Now(), false};
}

void RankSource::AnswerLocally(RankList list, const Action&, const Success& successCallback) {
  RankItemData me;
  me.score = RankScores::Of(list);
  successCallback({me, {}});
}

}  // namespace Quarvel
