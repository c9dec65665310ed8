// The motion model: where a swiped car ends up in the real game, worked out without running it.
//
// Positions are whole ticks of 0.05 units, which hold every collider and back-off gap exactly, so a car that has been
// moved stands off the grid just as it does in play. Whatever the physics step could decide either way is left out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "levels/Layout.h"

namespace Quarvel::Levels {

/// Bit i stands for `Layout::cars[i]`.
using CarSet = std::uint64_t;
inline constexpr int kMaxCars = 64;

inline CarSet Only(int car) { return CarSet{1} << car; }

/// Left or down; right or up.
enum Way { kDecreasing, kIncreasing };
inline constexpr std::array kWays{kDecreasing, kIncreasing};

struct Move {
  int car = 0;
  Way way = kDecreasing;
};

/// A move and what comes of it.
struct Drive {
  Move move;
  Vec2 from{0};  ///< The car's centre, in cells from the lot's lower-left corner.
  Vec2 to{0};    ///< After the back-off, or with its nose at the lot's edge.
  bool leaves = false;
  unsigned routes = 0;  ///< Bit i is set when it crosses `Layout::routes[i]`.
};

class Lot {
 public:
  /// Cars must stand on the floor, clear of the edge triggers. Throws `std::invalid_argument` beyond `kMaxCars`.
  explicit Lot(const Layout& layout);

  void Add(const ParkedCar& car);
  void Add(const Wall& wall);

  CarSet Parked() const { return m_parked; }

  /// The cars that can drive straight out.
  CarSet Free() const;

  /// True when a wall or an obstacle lies that way.
  bool Fenced(Move move) const { return m_fenced[move.way] & Only(move.car); }

  /// The cars that are fenced both ways, and so can never leave.
  CarSet Trapped() const { return m_fenced[kDecreasing] & m_fenced[kIncreasing]; }

  /// Nothing for a move that no solution should rely on: one that gets nowhere, grazes a corner, hits two things at
  /// once that would throw the car back differently, or leaves it in a pedestrian's way.
  std::optional<Drive> Try(Move move) const;

  void Play(const Drive& drive);
  void Remove(CarSet cars) { m_parked &= ~cars; }

 private:
  enum Kind { kWall, kObstacle, kCar };

  struct Body {
    Cell center;
    Cell half;
    Kind kind = kCar;
    Axis axis = kHorizontal;
    int length = 0;  ///< A car's, in cells.

    /// The space between the two along one axis; negative by as much as they overlap.
    int Gap(const Body& other, Axis along) const;
    bool InLane(const Body& other) const;
    Way WayTo(const Body& other) const;
    int BackOffGap(const Body& hit) const;
  };

  void AddFixed(const Body& fixed);
  void Fence(int car, const Body& fixed);
  void Relate(int car);
  std::optional<int> StopPosition(Move move) const;
  unsigned RoutesUnder(const Body& car, int from, int to) const;

  Cell m_size;
  std::vector<Body> m_cars;
  std::vector<Body> m_fixed;
  std::vector<Body> m_routes;
  CarSet m_parked = 0;
  std::array<CarSet, 2> m_fenced{};               ///< By way.
  std::vector<std::array<CarSet, 2>> m_blockers;  ///< By car and way.
};

}  // namespace Quarvel::Levels
