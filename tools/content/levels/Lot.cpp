/*
 * Holds the lot as boxes in whole ticks, 20 to a cell, and keeps two sets of bits for each way:
 * which cars are fenced, and which cars block which. Adding a car or a wall updates them, so
 * finding the free cars takes no geometry. `Try` works out a move without changing anything, and
 * `Play` then applies it, so a drive must be played on the state it was tried on.
 */
#include "levels/Lot.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace Quarvel::Levels {
namespace {

// All in ticks.
constexpr int kCell = 20;
constexpr int kHalfCell = kCell / 2;
constexpr int kCarInset = 4;  // From the edge of a car's cells to its collider.
constexpr int kWallHalfThickness = 5;
constexpr int kObstacleHalf = 9;
constexpr int kPhysicsStep = 6;  // How far a car may run into something before it notices.
constexpr int kDoubt = 3;        // Neither a miss nor a hit by less than this is relied on.

/// From centre to centre, for a small, a mid and a big car.
using Gaps = std::array<int, 3>;
constexpr Gaps kWallGaps{36, 44, 60};
constexpr Gaps kObstacleGaps{36, 48, 63};
constexpr Gaps kCrossCarGaps{48, 60, 70};
// The outer index is the car that is hit, the inner one the car that drives.
constexpr std::array<Gaps, 3> kSameAxisGaps{{{56, 68, 80}, {68, 80, 90}, {80, 90, 103}}};

int Sign(Way way) { return way == kIncreasing ? 1 : -1; }

Vec2 InCells(Cell ticks) { return Vec2{ticks} / static_cast<float>(kCell); }

Cell CenterOf(Cell corner, Cell size) { return corner * kCell + size * kHalfCell; }

}  // namespace

// Two small cars nose to tail have centres 60 ticks apart and half lengths of 26, which leaves 8.
int Lot::Body::Gap(const Body& other, Axis along) const {
  return std::abs(other.center[along] - center[along]) - other.half[along] - half[along];
}

// Counts a near miss of under 3 ticks as in the way, so a car is never called free on the strength
// of one.
bool Lot::Body::InLane(const Body& other) const { return Gap(other, Across(axis)) < kDoubt; }

Way Lot::Body::WayTo(const Body& other) const { return other.center[axis] > center[axis] ? kIncreasing : kDecreasing; }

int Lot::Body::BackOffGap(const Body& hit) const {
  const int size = length - kSmallCar;
  if (hit.kind == kWall) return kWallGaps[size];
  if (hit.kind == kObstacle) return kObstacleGaps[size];
  return hit.axis == axis ? kSameAxisGaps[hit.length - kSmallCar][size] : kCrossCarGaps[size];
}

Lot::Lot(const Layout& layout) : m_size(layout.size * kCell) {
  for (const Wall& wall : layout.walls) Add(wall);
  for (const Cell cell : layout.obstacles) AddFixed({CenterOf(cell, {1, 1}), Cell{kObstacleHalf}, kObstacle});
  for (const ParkedCar& car : layout.cars) Add(car);
  for (const Route& route : layout.routes) {
    m_routes.push_back({CenterOf(route.start, route.Size()), route.Size() * kHalfCell});
  }
}

// The index is the car's bit for good: a car that leaves only loses its bit in `m_parked`, and its
// body stays.
void Lot::Add(const ParkedCar& car) {
  const int index = static_cast<int>(m_cars.size());
  if (index == kMaxCars) throw std::invalid_argument("too many cars for the motion model");
  m_cars.push_back({CenterOf(car.corner, car.Size()), car.Size() * kHalfCell - kCarInset, kCar, car.axis, car.length});
  m_blockers.emplace_back();
  m_parked |= Only(index);
  for (const Body& fixed : m_fixed) Fence(index, fixed);
  Relate(index);
}

void Lot::Add(const Wall& wall) {
  AddFixed({CenterOf(wall.cell, {1, 1}), OnAxis(wall.axis, kHalfCell, kWallHalfThickness), kWall});
}

void Lot::AddFixed(const Body& fixed) {
  m_fixed.push_back(fixed);
  for (int car = 0; car < std::ssize(m_cars); ++car) Fence(car, fixed);
}

// Holds for good once noted: a car keeps to its lane and stops short of whatever is fixed there,
// so `Play` need not call this again.
void Lot::Fence(int car, const Body& fixed) {
  if (m_cars[car].InLane(fixed)) m_fenced[m_cars[car].WayTo(fixed)] |= Only(car);
}

// Notes anew whose way the car is in, and who is in its way.
void Lot::Relate(int car) {
  // Clears both ways first, as the car may have left the lane since. Cars that have gone are not
  // cleared, so whoever reads the blockers must mask them with `m_parked`.
  const auto note = [this](int mover, int other) {
    for (CarSet& blockers : m_blockers[mover]) blockers &= ~Only(other);
    if (m_cars[mover].InLane(m_cars[other])) m_blockers[mover][m_cars[mover].WayTo(m_cars[other])] |= Only(other);
  };
  // Both directions are noted because crossing cars need not block each other mutually. `rest &=
  // rest - 1` drops the lowest bit.
  for (CarSet rest = m_parked & ~Only(car); rest; rest &= rest - 1) {
    note(car, std::countr_zero(rest));
    note(std::countr_zero(rest), car);
  }
}

CarSet Lot::Free() const {
  CarSet free = 0;
  for (const Way way : kWays) {
    for (CarSet rest = m_parked & ~m_fenced[way]; rest; rest &= rest - 1) {
      const int car = std::countr_zero(rest);
      free |= CarSet{(m_blockers[car][way] & m_parked) == 0} << car;
    }
  }
  return free;
}

std::optional<int> Lot::StopPosition(Move move) const {
  const Body& car = m_cars[move.car];
  const auto forEachAhead = [&](auto visit) {
    for (CarSet rest = m_blockers[move.car][move.way] & m_parked; rest; rest &= rest - 1) {
      visit(m_cars[std::countr_zero(rest)]);
    }
    if (!Fenced(move)) return;
    for (const Body& fixed : m_fixed) {
      if (car.InLane(fixed) && car.WayTo(fixed) == move.way) visit(fixed);
    }
  };
  int nearest = std::numeric_limits<int>::max();
  forEachAhead([&](const Body& body) { nearest = std::min(nearest, car.Gap(body, car.axis)); });
  // With less than a cell of room the move gets nowhere. The back-off gaps leave at most 11 ticks
  // free, so any car that passes does move forward.
  if (nearest < kCell) return std::nullopt;

  std::optional<int> stop;
  bool sure = true;
  // Whatever lies within 9 ticks of the nearest body might be hit in the same step. Each must
  // overlap the lane by at least 3 ticks and throw the car back to the same place. A small car
  // going right at a wall centred on tick 210 stops at 210 - 36 = 174, or 8.7 cells.
  forEachAhead([&](const Body& body) {
    if (car.Gap(body, car.axis) > nearest + kPhysicsStep + kDoubt) return;
    const int target = body.center[car.axis] - Sign(move.way) * car.BackOffGap(body);
    sure = sure && car.Gap(body, Across(car.axis)) <= -kDoubt && stop.value_or(target) == target;
    stop = target;
  });
  return sure ? stop : std::nullopt;
}

// Stretches the car's box over the whole way from `from` to `to`; equal ends test just where it
// stands. Boxes that only touch do not count.
unsigned Lot::RoutesUnder(const Body& car, int from, int to) const {
  Body swept = car;
  swept.center[car.axis] = (from + to) / 2;
  swept.half[car.axis] += std::abs(to - from) / 2;
  unsigned routes = 0;
  for (int i = 0; i < std::ssize(m_routes); ++i) {
    if (swept.Gap(m_routes[i], kHorizontal) < 0 && swept.Gap(m_routes[i], kVertical) < 0) routes |= 1u << i;
  }
  return routes;
}

std::optional<Drive> Lot::Try(Move move) const {
  if (!(m_parked & Only(move.car))) return std::nullopt;
  const Body& car = m_cars[move.car];
  const bool leaves = !Fenced(move) && !(m_blockers[move.car][move.way] & m_parked);
  const int edge = move.way == kIncreasing ? m_size[car.axis] - car.half[car.axis] : car.half[car.axis];
  const std::optional<int> end = leaves ? edge : StopPosition(move);
  if (!end || (!leaves && RoutesUnder(car, *end, *end))) return std::nullopt;

  // A car runs on past the place that it backs off to.
  const int farthest = *end + Sign(move.way) * kCell;
  const Cell to = OnAxis(car.axis, *end, car.center[Across(car.axis)]);
  return Drive{move, InCells(car.center), InCells(to), leaves, RoutesUnder(car, car.center[car.axis], farthest)};
}

void Lot::Play(const Drive& drive) {
  if (drive.leaves) return Remove(Only(drive.move.car));
  // Rounds because the way through float cells may end a hair below a whole tick, which would be
  // cut to the one before.
  m_cars[drive.move.car].center = glm::round(drive.to * static_cast<float>(kCell));
  Relate(drive.move.car);
}

}  // namespace Quarvel::Levels
