// Where the ranking pages get their lists, and the last answers, which outlast the window.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "engine/base/Handle.h"
#include "engine/base/PerRun.h"
#include "screens/ranks/RankData.h"

namespace Quarvel {

class RankSource {
 public:
  using Success = std::function<void(RankData)>;

  static RankSource& Instance() { return PerRun<RankSource>(); }

  /// Rows to try the pages with, as a server would send them: a hundred players named "玩家-<rank>", ranked from 1,
  /// scoring from 100 up by 2.
  static std::vector<RankItemData> FakeList();

  /// Calls one of the two, at once or later. With no server, each list is empty but for the player's own unranked row.
  std::function<void(RankList, Action failCallback, Success successCallback)> GetRankData = AnswerLocally;

  /// Null when the list must be asked for. A running list keeps for three minutes, a closed one until the next closes.
  const RankData* Cached(RankList list) const;
  void Remember(RankList list, RankData data);
  /// The next showing of that list asks anew.
  bool& ForceRequest(RankList list) { return m_answers.at(static_cast<int>(list)).forceRequest; }

 private:
  struct Answer {
    std::optional<RankData> data;
    std::int64_t receivedMs = 0;
    bool forceRequest = false;
  };

  static void AnswerLocally(RankList list, const Action& failCallback, const Success& successCallback);

  std::array<Answer, static_cast<int>(RankList::Count)> m_answers;
};

}  // namespace Quarvel
