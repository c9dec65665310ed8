// Finished lots, each with a way to clear it. A lot depends on nothing but its number.
#pragma once

#include "levels/LevelRecord.h"
#include "levels/Solver.h"

namespace Quarvel::Levels {

struct Level {
  Layout layout;
  Solution solution;

  int SolutionLength() const { return static_cast<int>(solution.drives.size()); }
  int SafeSeconds() const { return SafeTime(layout, solution); }
};

/// A level of the main game, 1 to `kLevelCount`.
Level MakeLevel(int number);

Limits LimitsOf(const Level& level, int number);

/// A lot with more cars than any main level up to `difficulty` (as long as `kMaxCars` allows), in which some car must
/// be moved aside. Its limits are the caller's to set.
Level MakeChallengeLot(int number, int difficulty);

/// The moves in order: [{"car": id, "direction": "left" | "right" | "up" | "down", "from": point, "to": point,
/// "leaves": bool}, ...]. The points are the car's centre in the world; `to` of a car that leaves is at the lot's edge.
Json SolutionRecord(const Level& level);

}  // namespace Quarvel::Levels
