// The difficulty curve: what each level is asked to be, before a single car is placed.
#pragma once

#include "engine/base/Random.h"
#include "levels/Layout.h"

namespace Quarvel::Levels {

inline constexpr int kLevelCount = 1200;

/// Every level whose number this divides is a hard one, and the next is a rest.
inline constexpr int kPulse = 5;

// The levels that bring something new.
inline constexpr int kFirstBigCar = 4;
inline constexpr int kFirstPedestrian = 6;
inline constexpr int kFirstObstacle = 9;
inline constexpr int kFirstShunt = 25;

enum class Pattern { kJumble, kBays, kBlocks, kPinwheels };

/// The walls that stand before the cars are parked.
enum class Fence { kOpen, kOneSide, kTwoSides, kCorners, kMiddles, kDashes };

struct Plan {
  int cars = 0;
  int longestCar = kBigCar;
  bool showsLongestCar = false;
  float cover = 0;
  float proportion = 1;  ///< The floor's width over its depth.
  Pattern pattern = Pattern::kJumble;
  Fence fence = Fence::kOpen;
  int obstacles = 0;
  int pedestrians = 0;
  float freeShare = 1;  ///< The most of the cars that should be able to leave at the start.
  int chain = 0;
  int shunts = 0;
};

Fence AnyFence(Random& random);

/// For levels from 2 on.
Plan PlanLevel(int number, Random& random);

/// Harder than any main level up to `difficulty`.
Plan PlanChallenge(int difficulty, Random& random);

int StepLimit(int number, int solutionLength);
int TimeLimit(int number, int safeTime);

}  // namespace Quarvel::Levels
