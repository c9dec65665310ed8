// Pays for the places that the player reached in a daily and a weekly ranking.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"
#include "screens/ranks/RankPrizes.h"

namespace Quarvel {

class Text;

struct RankAwardVO {
  /// A moment of the day or the week that was ranked.
  std::int64_t timeMs = 0;
  /// The score.
  int value = 0;
  /// From 1; anything lower is unranked and pays nothing.
  int rank = 0;
};

class RankAward : public Component {
 public:
  /// Pays at once, not on confirmation.
  void Init(const std::optional<RankAwardVO>& dayVO, const std::optional<RankAwardVO>& weekVO);

 protected:
  void Bind(Fields& fields) override;

 private:
  void AddDay(const RankAwardVO& day);
  void AddWeek(const RankAwardVO& week);
  void Add(RankPrize prize, const char* rewardType);
  void Btn_OK() const;

  Handle<Node> m_objDay, m_objweek, m_objUnranked;
  Handle<Text> m_lbDayRank, m_lbWeekRank, m_lbCoin, m_lbMedal;
  int _awardCoin = 0;
  int _awardMedal = 0;
};

}  // namespace Quarvel
