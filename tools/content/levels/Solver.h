// Clears a lot the way a careful player would: drives out all that can go, and moves cars aside only when none can.
// The cars that remain at that point are the same in whatever order the others left, so driving a car out is never
// a mistake.
#pragma once

#include "levels/Lot.h"

namespace Quarvel::Levels {

/// True when `Solve` would succeed with at most so many cars moved aside. Much quicker than it.
bool Soluble(Lot lot, int mostShunts);

struct Solution {
  std::vector<Drive> drives;
  int freeAtStart = 0;
  int chain = 0;   ///< Rounds of driving out every car that is free: the longest line of cars waiting on each other.
  int shunts = 0;  ///< Moves that only take a car aside.
};

/// Nothing when at some point no two moves free a car. The solution is short, but not always the shortest.
std::optional<Solution> Solve(Lot lot);

/// Seconds that are enough for one who needs two for a swipe, lets each car come to rest or reach the road first, and
/// meets every pedestrian at the worst moment; the last car's way round the ring is included.
int SafeTime(const Layout& layout, const Solution& solution);

}  // namespace Quarvel::Levels
