// The records of the rankings.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Quarvel {

enum class RankList { Today, Yesterday, ThisWeek, LastWeek, WinStreak, Medal, Count };

struct RankItemData {
  static constexpr int kUnranked = -1;
  static constexpr float height = 100;

  std::string avatarUrl;
  std::string name;
  /// From 1; anything lower is unranked.
  int rank = kUnranked;
  int score = 0;
  /// The row's position in its list.
  int index = 0;
};

struct RankData {
  /// An answer without the player's own row is malformed.
  std::optional<RankItemData> myRankItemData;
  /// In rank order.
  std::vector<RankItemData> rankList;
};

}  // namespace Quarvel
