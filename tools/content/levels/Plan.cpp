#include "levels/Plan.h"

#include <algorithm>
#include <array>

#include "levels/Lot.h"

namespace Quarvel::Levels {
namespace {

/// The curve at one level; between two of them it runs straight.
struct Stage {
  int level;
  float cars;
  float cover;
  float freeShare;
  float chain;
  float shunts;     ///< In a hard level.
  float spareWalk;  ///< Shares of what the known solution takes.
  float spareTime;
};

constexpr std::array<Stage, 10> kStages{{
    {1, 4.5f, 0.45f, 0.70f, 2, 0, 1.50f, 2.00f},
    {5, 8.5f, 0.55f, 0.55f, 3, 0, 1.00f, 1.20f},
    {10, 13, 0.65f, 0.42f, 4, 0, 0.70f, 0.80f},
    {20, 19, 0.73f, 0.30f, 5, 1, 0.50f, 0.60f},
    {30, 23, 0.78f, 0.28f, 6, 1, 0.42f, 0.50f},
    {60, 29, 0.82f, 0.25f, 8, 1, 0.33f, 0.40f},
    {120, 35, 0.84f, 0.22f, 10, 2, 0.26f, 0.30f},
    {300, 43, 0.85f, 0.19f, 13, 2, 0.20f, 0.22f},
    {600, 50, 0.85f, 0.16f, 16, 3, 0.15f, 0.15f},
    {kLevelCount, 56, 0.85f, 0.13f, 20, 3, 0.10f, 0.10f},
}};

/// How a level stands to the curve, by its number modulo `kPulse`.
struct Beat {
  float size;
  float knots;
  float shunts;
};

constexpr std::array<Beat, kPulse> kBeats{
    {{1.14f, 1.15f, 1}, {0.76f, 0.8f, 0}, {0.88f, 0.9f, 0}, {0.94f, 1, 0.5f}, {1.02f, 1, 0}}};

constexpr float kBestProportion = 0.84f;
constexpr int kFewestCars = 5;
constexpr int kFewestSpareSteps = 4;
constexpr int kTimeRounding = 5;
constexpr int kCarsPerObstacle = 9;
constexpr int kCarsPerPedestrian = 20;
constexpr int kObstaclePeriod = 7;
constexpr int kPedestrianPeriod = 13;
constexpr int kChallengeLead = 30;  // Levels by which a challenge is ahead, after doubling.

constexpr std::array kPatterns{Pattern::kJumble, Pattern::kBays, Pattern::kBlocks, Pattern::kPinwheels};
constexpr std::array kFences{Fence::kOpen,    Fence::kOneSide, Fence::kTwoSides,
                             Fence::kCorners, Fence::kMiddles, Fence::kDashes};

float At(int level, float Stage::*figure) {
  const auto next = std::ranges::upper_bound(kStages, level, {}, &Stage::level);
  if (next == kStages.end()) return kStages.back().*figure;
  const Stage& last = *std::prev(next);
  const float share = static_cast<float>(level - last.level) / static_cast<float>(next->level - last.level);
  return last.*figure + ((*next).*figure - last.*figure) * share;
}

int Rounded(float value) { return static_cast<int>(std::lround(value)); }

/// None before the level that introduces it, one there, and from then on some in every other level. The odd `period`
/// breaks that rhythm now and then, so that it keeps step with nothing else.
int Extras(int level, int first, int period, int most, Random& random) {
  if (level < first || (level - first) % period % 2 != 0) return 0;
  return level == first ? 1 : random.Int(1, most);
}

Plan PlanAt(int level, const Beat& beat, Pattern pattern, Random& random) {
  Plan plan{.cars = std::clamp(Rounded(At(level, &Stage::cars) * beat.size), kFewestCars, kMaxCars),
            .longestCar = level < kFirstBigCar ? kMidCar : kBigCar,
            .showsLongestCar = level == kFirstBigCar,
            .cover = At(level, &Stage::cover),
            .pattern = pattern,
            .fence = AnyFence(random),
            .freeShare = At(level, &Stage::freeShare) / beat.knots,
            .chain = Rounded(At(level, &Stage::chain) * beat.knots),
            .shunts = level < kFirstShunt ? 0 : Rounded(At(level, &Stage::shunts) * beat.shunts)};
  // Rows of bays line up so well that a car moved aside is in the same cars' way as before.
  while (plan.shunts > 0 && plan.pattern == Pattern::kBays) plan.pattern = random.Pick(kPatterns);
  // The more cars, the nearer a lot must keep to the proportion that the camera can show largest.
  const float leeway = 1.25f - static_cast<float>(plan.cars) / kMaxCars;
  plan.proportion = kBestProportion + leeway * random.Float(-0.25f, 0.35f);
  plan.obstacles = Extras(level, kFirstObstacle, kObstaclePeriod, plan.cars / kCarsPerObstacle, random);
  plan.pedestrians = Extras(level, kFirstPedestrian, kPedestrianPeriod, plan.cars / kCarsPerPedestrian, random);
  return plan;
}

}  // namespace

Fence AnyFence(Random& random) { return random.Pick(kFences); }

// Patterns take turns, in a cycle that drifts against the pulse.
Plan PlanLevel(int number, Random& random) {
  return PlanAt(number, kBeats[number % kPulse], kPatterns[number % kPatterns.size()], random);
}

Plan PlanChallenge(int difficulty, Random& random) {
  const Pattern pattern = random.Pick(kPatterns);
  return PlanAt(2 * std::max(difficulty, 0) + kChallengeLead, kBeats.front(), pattern, random);
}

int StepLimit(int number, int solutionLength) {
  return solutionLength + std::max(kFewestSpareSteps, Rounded(solutionLength * At(number, &Stage::spareWalk)));
}

int TimeLimit(int number, int safeTime) {
  const int seconds = safeTime + Rounded(safeTime * At(number, &Stage::spareTime));
  return (seconds + kTimeRounding - 1) / kTimeRounding * kTimeRounding;
}

}  // namespace Quarvel::Levels
