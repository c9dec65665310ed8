#include "challenges/Catalogue.h"

#include <map>
#include <nlohmann/json.hpp>

namespace Quarvel::Challenges {
namespace {

constexpr int kRowLength = 3;  ///< Tiles to a row of the list.
constexpr int kGroupSize = 2 * kRowLength;
constexpr int kFirstLevel = 15;
constexpr int kLevelStep = 5;
constexpr int kTimedEvery = 3;

// A main level pays a little over 200 coins.
constexpr int kFirstPrice = 100;
constexpr int kPriceStep = 20;
constexpr int kWinBonus = 100;

int GroupOf(int id) { return (id - 1) / kGroupSize; }

/// A row of lots, a row of puzzles that begins with the tutorial, and from then on the two in turn.
Kind KindOf(int id) {
  const bool lot = id <= kGroupSize ? id <= kRowLength : id % 2 == 1;
  return lot ? Kind::Lot : Kind::Puzzle;
}

/// The groups open ever further apart: after levels 15, 20, 30, 40, 55 and so on to 560.
int LevelOf(int group) { return kFirstLevel + kLevelStep * (group + group * group / 4); }

}  // namespace

std::vector<Entry> Catalogue() {
  std::vector<Entry> entries;
  std::map<Kind, int> counts;
  for (int id = 1; id <= kChallengeCount; ++id) {
    const int index = counts[KindOf(id)]++;
    entries.push_back({id, KindOf(id), index, LevelOf(GroupOf(id)), (index + 1) % kTimedEvery == 0});
  }
  return entries;
}

Levels::Json CatalogueRecord(const Entry& entry) {
  const int group = GroupOf(entry.id);
  const int price = kFirstPrice + kPriceStep * group;
  // Longer challenges get more help: half as much again in the middle of the list, twice as much at its end.
  const auto grown = [&](int amount) { return amount * (2 + 3 * (entry.id - 1) / kChallengeCount) / 2; };
  return {{"level", entry.level},
          {"id", entry.id},
          {"type", entry.kind},
          {"coin", price},
          {"getCoin", 2 * price + kWinBonus},
          {"activeAddTime", grown(30)},
          {"activeAddWalk", grown(6)},
          {"failAddTime", grown(60)},
          {"failAddWalk", grown(10)},
          {"peopleAddTime", grown(20)},
          {"peopleAddWalk", grown(4)}};
}

}  // namespace Quarvel::Challenges
