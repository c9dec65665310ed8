#include "levels/Solver.h"

#include <algorithm>
#include <bit>

namespace Quarvel::Levels {
namespace {

constexpr int kMostShuntsInARow = 2;

constexpr float kLotSpeed = 15;
constexpr float kRoadSpeed = 21;
constexpr float kSwipeSeconds = 2;
constexpr float kSettleSeconds = 0.7f;   // A back-off with its nudge, or the turn onto the road.
constexpr float kPedestrianSeconds = 3;  // Into a lane at the end of the route, and out again.
constexpr float kExitLength = 60;        // The ring's corners, and the road from the lot to where a car counts as gone.

float Distance(const Drive& drive) { return glm::distance(drive.from, drive.to); }

/// The way past fewer pedestrians, else the shorter one.
Drive WayOut(const Lot& lot, int car) {
  const auto cost = [](const Drive& drive) { return std::pair{std::popcount(drive.routes), Distance(drive)}; };
  std::optional<Drive> best;
  for (const Way way : kWays) {
    if (lot.Fenced({car, way})) continue;
    const std::optional<Drive> drive = lot.Try({car, way});
    if (drive && drive->leaves && (!best || cost(*drive) < cost(*best))) best = drive;
  }
  return *best;
}

void Play(const Drive& drive, Lot& lot, Solution& solution) {
  lot.Play(drive);
  solution.drives.push_back(drive);
  solution.shunts += !drive.leaves;
}

/// `count` moves after which some car is free; empty when there are none.
std::vector<Drive> FindShunts(const Lot& lot, int count) {
  for (CarSet rest = lot.Parked(); rest; rest &= rest - 1) {
    for (const Way way : kWays) {
      const std::optional<Drive> drive = lot.Try({std::countr_zero(rest), way});
      if (!drive) continue;
      Lot after = lot;
      after.Play(*drive);
      if (count == 1) {
        if (after.Free()) return {*drive};
      } else if (std::vector<Drive> drives = FindShunts(after, count - 1); !drives.empty()) {
        drives.insert(drives.begin(), *drive);
        return drives;
      }
    }
  }
  return {};
}

std::vector<Drive> FewestShunts(const Lot& lot, int most) {
  for (int count = 1; count <= std::min(most, kMostShuntsInARow); ++count) {
    if (std::vector<Drive> drives = FindShunts(lot, count); !drives.empty()) return drives;
  }
  return {};
}

}  // namespace

bool Soluble(Lot lot, int mostShunts) {
  if (lot.Trapped()) return false;
  for (;;) {
    while (const CarSet free = lot.Free()) lot.Remove(free);
    if (!lot.Parked()) return true;
    const std::vector<Drive> shunts = FewestShunts(lot, mostShunts);
    if (shunts.empty()) return false;
    for (const Drive& drive : shunts) lot.Play(drive);
    mostShunts -= static_cast<int>(shunts.size());
  }
}

std::optional<Solution> Solve(Lot lot) {
  Solution solution{.freeAtStart = std::popcount(lot.Free())};
  while (lot.Parked()) {
    if (const CarSet free = lot.Free()) {
      for (CarSet rest = free; rest; rest &= rest - 1) Play(WayOut(lot, std::countr_zero(rest)), lot, solution);
      ++solution.chain;
    } else {
      const std::vector<Drive> shunts = FewestShunts(lot, kMostShuntsInARow);
      if (shunts.empty()) return std::nullopt;
      for (const Drive& drive : shunts) Play(drive, lot, solution);
    }
  }
  return solution;
}

int SafeTime(const Layout& layout, const Solution& solution) {
  float seconds = (2 * (layout.size.x + layout.size.y) + kExitLength) / kRoadSpeed;
  for (const Drive& drive : solution.drives) {
    seconds += std::max(kSwipeSeconds, Distance(drive) / kLotSpeed + kSettleSeconds);
    seconds += kPedestrianSeconds * std::popcount(drive.routes);
  }
  return static_cast<int>(std::ceil(seconds));
}

}  // namespace Quarvel::Levels
