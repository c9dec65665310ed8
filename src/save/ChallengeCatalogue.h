// The shipped list of challenges, and its grouping into the rows of the challenge list.
#pragma once

#include <vector>

namespace Quarvel {

struct SimpleChallengeData {
  static constexpr int kGridPuzzle = 0;
  static constexpr int kLot = 1;

  int level = 0;  ///< Its row opens above this main level.
  int id = 0;     ///< From 1, without gaps.
  int type = kGridPuzzle;
  int coin = 0;     ///< The price of entry.
  int getCoin = 0;  ///< The prize.
  /// Seconds and steps added by an item, by going on after running out, and by going on after hitting a pedestrian.
  int activeAddTime = 0, activeAddWalk = 0;
  int failAddTime = 0, failAddWalk = 0;
  int peopleAddTime = 0, peopleAddWalk = 0;

  bool operator==(const SimpleChallengeData& other) const { return id == other.id; }
};

/// The challenge list's layout, in canvas units.
inline constexpr float kTZSHeaderHeight = 80;
inline constexpr float kTZSItemHeight = 270;
inline constexpr float kTZSItemSpaceY = 20;
inline constexpr int kTZSItemsPerLine = 3;

/// The challenges that open at one level: one row of the list.
struct TZSCellData {
  float height = 0;
  int index = 0;
  std::vector<SimpleChallengeData> simpleList;  ///< By id; never empty.

  int needLevel() const { return simpleList.front().level; }
};

/// Reads "ChallengeData/NewChallengeData", ordered by id. A bad table is logged by name and reads as empty.
std::vector<SimpleChallengeData> LoadChallengeCatalogue();
/// The rows, by ascending level.
std::vector<TZSCellData> GroupChallenges(const std::vector<SimpleChallengeData>& challenges);

}  // namespace Quarvel
